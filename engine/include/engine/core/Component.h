#pragma once
// A part of a game object. Owned by its object; reached from outside through Ref<T>.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

class Component : public Object {
 public:
  // Components come from a pool by size, so those of one type lie together in memory.
  static void* operator new(std::size_t size);
  static void operator delete(void* pointer, std::size_t size) noexcept;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The registered type, or null for a type the data cannot name.
  const TypeInfo* typeInfo() const { return typeInfo_; }
  // The registered name, else the C++ name; used in error lines.
  std::string typeName() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  // The object's transform, which never changes: held here so reaching it is one load.
  Transform* transform_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
};

}  // namespace engine
