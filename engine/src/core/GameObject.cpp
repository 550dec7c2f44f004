/*
 * Builds game objects, attaches components to them and keeps track of whether each object is
 * active, given its own flag and its parents. RefreshActiveInHierarchy is where the active state
 * changes: it tells the World about a change and then goes down to the children. The Find
 * functions ask the World's objects and see active ones only.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) {
  SetName(std::move(name));
  // The Transform is wired by hand and is always the first component. It points to itself as
  // transform_, so code holding any component can use that pointer.
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

// The range 0 to 31 lets a layer serve as a bit position in a 32-bit mask.
void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::invalid_argument("A layer must be between 0 and 31.");
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_->parent();
  // Under an inactive parent the object stays inactive, but activeSelf_ is kept and counts once
  // the parent is active again.
  RefreshActiveInHierarchy(parent == nullptr || parent->gameObject().activeInHierarchy());
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  // Objects outside a scene, templates and torn objects are never active, whatever their flags
  // say.
  const bool live = scene_ != nullptr && !isTemplate_ && !torn_;
  const bool now = activeSelf_ && parentActive && live;
  if (now != activeInHierarchy_) {
    // Stored before the World is told, so code run from there already sees the new state. Parents
    // are handled before their children.
    activeInHierarchy_ = now;
    if (now) {
      World::Current().OnActivated(*this);
    } else {
      World::Current().OnDeactivated(*this);
    }
  }
  // Children are visited even without a change here: a child may have joined a live scene.
  for (Transform* child : transform_->children()) child->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type,
                              const Behaviour::StepTable* steps) {
  // Owner, transform and type are set before the World hears of the component, as its callbacks
  // may use them.
  component->gameObject_ = this;
  component->transform_ = transform_;
  component->typeInfo_ = type;
  Component& added = *component;
  components_.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) {
    behaviour->steps_ = steps;
    // On an inactive object nothing is announced here; OnActivated is called when the object
    // becomes active.
    if (activeInHierarchy_) World::Current().OnAttached(*this, *behaviour);
  }
  return added;
}

Component& GameObject::AddComponent(const TypeInfo& type) { return type.AddTo(*this); }

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject& o) {
    // ForEachObject goes on after a match, so the null test keeps the first one. The result is
    // null if no active object matches.
    if (found == nullptr && o.activeInHierarchy() && o.name() == name) found = &o;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  World::Current().ForEachObject([&](GameObject& o) {
    if (found == nullptr && o.activeInHierarchy() && o.CompareTag(tag)) found = &o;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  World::Current().ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.CompareTag(tag)) found.push_back(&o);
  });
  return found;
}

const TypeInfo* FindRegisteredType(const std::type_info& type) { return TypeRegistry::Global().Find(std::type_index(type)); }

}  // namespace engine
