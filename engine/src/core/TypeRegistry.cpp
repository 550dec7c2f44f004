/*
 * Keeps runtime type descriptions and finds them by name or by C++ type. The name map owns each
 * entry, and the type map points to the same object.
 */
#include "engine/core/TypeRegistry.h"

namespace engine {

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
    if (t == &other) return true;
  }
  return false;
}

// An exact argument match wins; otherwise the latest registration of that name is returned
// whatever its argument kind, so callers must check the kind. Null means the name is unknown.
const OperationInfo* TypeInfo::FindOperation(std::string_view name, ArgumentKind argument) const {
  const OperationInfo* any = nullptr;
  // Later registrations (a subclass's) win over inherited ones of the same name.
  for (auto it = operations_.rbegin(); it != operations_.rend(); ++it) {
    if (it->name != name) continue;
    if (it->argument == argument) return &*it;
    if (any == nullptr) any = &*it;
  }
  return any;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  return FindOperation(name, ArgumentKind::None);
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  // Taken before the move below empties info; the object itself keeps its address.
  TypeInfo& added = *info;
  byType_[info->cppType()] = info.get();
  byName_[info->name()] = std::move(info);
  return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
