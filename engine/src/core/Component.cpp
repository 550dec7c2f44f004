/*
 * Gives components pooled storage and passes name and tag queries on to the owning GameObject, so
 * components of one object share them.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ComponentPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void* Component::operator new(std::size_t size) { return detail::PoolAllocate(size); }
// The size picks the pool's free list, so it must be the one given to operator new.
void Component::operator delete(void* pointer, std::size_t size) noexcept { detail::PoolFree(pointer, size); }

const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

std::string Component::typeName() const {
  if (typeInfo_ != nullptr) return typeInfo_->name();
  int status = 0;
  // The demangler returns a malloc buffer, hence std::free. If demangling fails, the raw type name
  // is returned.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(*this).name());
}

}  // namespace engine
