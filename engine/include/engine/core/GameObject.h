/*
 * Holds an object's identity, activation state and components, and finds components by C++ type on
 * the object, below it or above it. AddComponent<T> builds the component, looks up its registered
 * type and per-frame step table, and passes all three to Attach. The searches test components_
 * with dynamic_cast and follow the transform links to reach children and parents. The component
 * templates declared in Component are defined at the end, since they need the complete GameObject,
 * so code that calls them has to include this header.
 */
#pragma once
// A named, tagged node of a scene with a transform and components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class TypeInfo;

class GameObject final : public Object {
 public:
  // Creates an active, empty object in the active scene.
  static GameObject& Create(std::string name = "GameObject");

  ~GameObject() override;

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  GameObject* gameObject() { return this; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers run from 0 to 31; anything else is an argument error.
  void SetLayer(int layer);

  // The object's own flag, whatever its parents are. The two flags can differ: the fields start as
  // true here and false for activeInHierarchy.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs creation (first time), OnEnable and Start; deactivation runs OnDisable and
  // stops the routines of the object's behaviours.
  void SetActive(bool active);

  Scene* scene() const { return scene_; }
  // Template objects are kept for Instantiate only: never active, never found.
  bool isTemplate() const { return isTemplate_; }

  template <typename T>
  T& AddComponent();
  Component& AddComponent(const TypeInfo& type);

  template <typename T>
  T* GetComponent() const;
  // The result is a separate list of non-owning pointers in component order. It stays walkable if
  // components are added meanwhile, but a pointer dangles once its component is destroyed.
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Searches the loaded scenes and the persistent set, active objects only.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  friend class SceneLoader;
  explicit GameObject(std::string name);
  // Takes ownership of the component. `type` is null for an unregistered type, and `steps` is null
  // for a component that is not a Behaviour.
  Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type, const Behaviour::StepTable* steps);
  void RefreshActiveInHierarchy(bool parentActive);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed in a live scene and active
  bool isTemplate_ = false;
  bool torn_ = false;  // its destroy has been carried out; deleted with the flush
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

const TypeInfo* FindRegisteredType(const std::type_info& type);

template <typename T>
T& GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(!std::is_same_v<T, Transform>, "every object has exactly one transform");
  const Behaviour::StepTable* steps = nullptr;
  if constexpr (std::is_base_of_v<Behaviour, T>) steps = Behaviour::StepTableOf<T>();
  // T's constructor finishes before Attach runs, so gameObject_ and transform_ are still null
  // inside it; a constructor must not use gameObject(), transform() or the component searches.
  return static_cast<T&>(Attach(std::make_unique<T>(), FindRegisteredType(typeid(T)), steps));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    // A base class matches too: GetComponent<Behaviour>() returns the first behaviour of whatever
    // type.
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  }
  return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  // An inactive object ends the search for its whole subtree. Templates are exempt because they
  // are never active, and a search inside one would otherwise find nothing.
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      out.push_back(typed);
      if (firstOnly) return;
    }
  }
  // Depth first, own components before children: with children B and D, and C under B, the order
  // is this object, B, C, D.
  for (Transform* child : transform_->children()) {
    child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
    // The return above leaves only the child's call, so this check stops the siblings. It relies
    // on `out` being empty when the search starts.
    if (firstOnly && !out.empty()) return;
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object, so its own component wins over a parent's. Activity is not checked, so
  // inactive objects match as well.
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
