/*
 * Builds, for each registered C++ type, a table of closures that lets text-named data create
 * objects, fill their members and call their methods. Register creates a TypeInfo, lets a
 * TypeBuilder copy in the base's entries and then the type's own, sets one factory and hands the
 * entry to the registry. Loading later finds the TypeInfo, and its FieldList passes each JSON key
 * to the closure of that name. The closures take the general Object type and cast down unchecked,
 * so a TypeInfo must only be applied to objects of its own type or a subclass.
 */
#pragma once
// The one place where data meets code: type names to factories, field names to members,
// operation names to member functions.
//
//   class Spawner : public engine::Behaviour {
//    public:
//     static void Describe(engine::TypeBuilder<Spawner>& type) {
//       type.Field("timeToSpawn", &Spawner::timeToSpawn).Operation("StartWave", &Spawner::StartWave);
//     }
//   };
//   engine::TypeRegistry::Global().Register<Spawner>("Spawner");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/FieldCodec.h"

namespace engine {

template <typename Owner>
struct FieldInfo {
  std::string name;
  std::function<void(Owner&, const Json&, LoadContext&)> read;
  std::function<void(const Owner&, Json&, const SaveContext&)> write;
};

// Owner is the type the closures receive, which may be a base of the class that declares the
// member: TypeInfo uses FieldList<Object>, while a described struct uses a list over itself.
template <typename Owner>
class FieldList {
 public:
  template <typename Member, typename Class>
  FieldList& Add(std::string name, Member Class::*member) {
    // The member pointer is captured by value and Member picks the codec at compile time, so the
    // stored closures need no type information when they run.
    fields_.push_back({std::move(name),
                       [member](Owner& o, const Json& j, LoadContext& ctx) {
                         // The static_cast is not checked at run time; the owner must really be a
                         // Class, or the member access is undefined behaviour.
                         FieldCodec<Member>::Read(j, static_cast<Class&>(o).*member, ctx);
                       },
                       [member](const Owner& o, Json& out, const SaveContext& ctx) {
                         FieldCodec<Member>::Write(static_cast<const Class&>(o).*member, out, ctx);
                       }});
    return *this;
  }
  // The first match wins. Base entries are appended before a type's own, so a field name used in
  // both resolves to the base's member; keep names distinct along an inheritance chain.
  const FieldInfo<Owner>* Find(std::string_view name) const {
    for (const auto& f : fields_) {
      if (f.name == name) return &f;
    }
    return nullptr;
  }
  const std::vector<FieldInfo<Owner>>& all() const { return fields_; }
  void Append(const FieldList& other) { fields_.insert(fields_.end(), other.fields_.begin(), other.fields_.end()); }

  // Reads every key of a JSON object, refusing keys that name no field.
  void ReadAll(Owner& owner, const Json& j, LoadContext& ctx) const;
  void WriteAll(const Owner& owner, Json& out, const SaveContext& ctx) const;

 private:
  std::vector<FieldInfo<Owner>> fields_;
};

template <typename Owner>
void FieldList<Owner>::ReadAll(Owner& owner, const Json& j, LoadContext& ctx) const {
  // Keys are handled one by one, so fields read before a failing key have already been changed in
  // the owner. With {"a": 1, "zz": 2} and only "a" known, "a" is assigned before "zz" fails.
  detail::ReadMembers(j, ctx, [this, &owner, &ctx](const std::string& key, const Json& value) {
    // Set before the lookup, so that an unknown key and an error inside the codec are both
    // reported against this field.
    ctx.SetField(key);
    const FieldInfo<Owner>* field = Find(key);
    // Fail does not return, so the pointer is non-null below.
    if (field == nullptr) ctx.Fail("unknown field '" + key + "'");
    field->read(owner, value, ctx);
  });
  // Clears the field name, so that a later error on the same context is not blamed on the last key
  // read.
  ctx.SetField({});
}

template <typename Owner>
void FieldList<Owner>::WriteAll(const Owner& owner, Json& out, const SaveContext& ctx) const {
  detail::WriteObject(out);
  for (const auto& f : fields_) f.write(owner, detail::Member(out, f.name), ctx);
}

template <DescribedStruct S>
struct FieldCodec<S> {
  static const FieldList<S>& List() {
    // Built on first use and shared by all later reads and writes of S; S::Fields therefore runs
    // once per type.
    static const FieldList<S> list = [] {
      FieldList<S> l;
      S::Fields(l);
      return l;
    }();
    return list;
  }
  static void Read(const Json& j, S& v, LoadContext& ctx) { List().ReadAll(v, j, ctx); }
  static void Write(const S& v, Json& out, const SaveContext& ctx) { List().WriteAll(v, out, ctx); }
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Object&, const Argument&)> call;
};

class TypeInfo {
 public:
  enum class Kind { Component, Asset };

  TypeInfo(std::string name, Kind kind, std::type_index cppType) : name_(std::move(name)), kind_(kind), cppType_(cppType) {}

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  std::type_index cppType() const { return cppType_; }
  const TypeInfo* base() const { return base_; }
  bool IsA(const TypeInfo& other) const;
  const FieldList<Object>& fields() const { return fields_; }
  // The operation with this name, preferring one that takes `argument`.
  const OperationInfo* FindOperation(std::string_view name, ArgumentKind argument) const;
  const OperationInfo* FindOperation(std::string_view name) const;

  // Works only for a Component entry: Register fills one of the two factories according to kind,
  // and calling the empty one throws std::bad_function_call.
  Component& AddTo(GameObject& object) const { return addTo_(object); }
  std::shared_ptr<Asset> CreateAsset() const { return createAsset_(); }

 private:
  template <typename T>
  friend class TypeBuilder;
  friend class TypeRegistry;
  std::string name_;
  Kind kind_;
  std::type_index cppType_;
  // Non-owning; the base's TypeInfo must outlive this one.
  const TypeInfo* base_ = nullptr;
  FieldList<Object> fields_;
  std::vector<OperationInfo> operations_;
  std::function<Component&(GameObject&)> addTo_;
  std::function<std::shared_ptr<Asset>()> createAsset_;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Inherits the fields and operations of a registered base type.
  TypeBuilder& Base(const TypeInfo& base) {
    // Fields and operations are copied as they stand now, so anything added to the base afterwards
    // does not reach this type. A base with fields [a] and a type adding b give [a, b].
    info_.base_ = &base;
    info_.fields_.Append(base.fields_);
    info_.operations_.insert(info_.operations_.end(), base.operations_.begin(), base.operations_.end());
    return *this;
  }
  template <typename Member, typename Class>
  TypeBuilder& Field(std::string name, Member Class::*member) {
    info_.fields_.Add(std::move(name), member);
    return *this;
  }
  template <typename Class>
  TypeBuilder& Operation(std::string name, void (Class::*fn)()) {
    return Add(std::move(name), ArgumentKind::None, [fn](Object& o, const Argument&) { (static_cast<Class&>(o).*fn)(); });
  }
  template <typename Class>
  TypeBuilder& Operation(std::string name, void (Class::*fn)(bool)) {
    // std::get throws std::bad_variant_access when the argument holds another kind. No conversion
    // takes place: an int passed to a bool or float operation is refused, so callers must match
    // the recorded ArgumentKind.
    return Add(std::move(name), ArgumentKind::Bool,
               [fn](Object& o, const Argument& a) { (static_cast<Class&>(o).*fn)(std::get<bool>(a)); });
  }
  template <typename Class>
  TypeBuilder& Operation(std::string name, void (Class::*fn)(int)) {
    return Add(std::move(name), ArgumentKind::Int,
               [fn](Object& o, const Argument& a) { (static_cast<Class&>(o).*fn)(std::get<int>(a)); });
  }
  template <typename Class>
  TypeBuilder& Operation(std::string name, void (Class::*fn)(float)) {
    return Add(std::move(name), ArgumentKind::Float,
               [fn](Object& o, const Argument& a) { (static_cast<Class&>(o).*fn)(std::get<float>(a)); });
  }
  template <typename Class>
  TypeBuilder& Operation(std::string name, void (Class::*fn)(const std::string&)) {
    return Add(std::move(name), ArgumentKind::String,
               [fn](Object& o, const Argument& a) { (static_cast<Class&>(o).*fn)(std::get<std::string>(a)); });
  }

 private:
  TypeBuilder& Add(std::string name, ArgumentKind kind, std::function<void(Object&, const Argument&)> call) {
    info_.operations_.push_back({std::move(name), kind, std::move(call)});
    return *this;
  }
  TypeInfo& info_;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T under `name`; T::Describe(TypeBuilder<T>&) adds its fields and operations.
  // Registering the same type again returns the existing entry.
  template <typename T>
  TypeInfo& Register(std::string name, const TypeInfo* base = nullptr);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

 private:
  TypeInfo& Add(std::unique_ptr<TypeInfo> info);
  // Owns the entries. Each TypeInfo sits in its own heap allocation, so pointers to it survive
  // later insertions, and std::less<> allows lookup by string_view without building a string.
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  // Second index by C++ type, holding plain pointers to entries owned elsewhere.
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <typename T>
TypeInfo& TypeRegistry::Register(std::string name, const TypeInfo* base) {
  // The lookup is by C++ type, so on a repeated call the new name and base are ignored and the
  // first registration stands.
  if (const TypeInfo* existing = Find(std::type_index(typeid(T)))) return const_cast<TypeInfo&>(*existing);
  constexpr bool isAsset = std::is_base_of_v<Asset, T>;
  auto info = std::make_unique<TypeInfo>(std::move(name), isAsset ? TypeInfo::Kind::Asset : TypeInfo::Kind::Component,
                                         std::type_index(typeid(T)));
  TypeBuilder<T> builder(*info);
  // Must come before Describe, so that inherited fields precede the type's own.
  if (base != nullptr) builder.Base(*base);
  // Describe is optional. One inherited from a base class that takes that base's TypeBuilder does
  // not accept TypeBuilder<T>, so it is skipped here; the base's entries arrive through `base`
  // instead.
  if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(builder);
  // The branch not taken is never instantiated, so an asset type need not satisfy AddComponent<T>.
  // Both types must be default-constructible as far as their factory requires it, since no
  // arguments are passed.
  if constexpr (isAsset) {
    info->createAsset_ = [] { return std::make_shared<T>(); };
  } else {
    info->addTo_ = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
  }
  return Add(std::move(info));
}

}  // namespace engine
