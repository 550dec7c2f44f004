#pragma once
// The object operations game code calls unqualified: destroy, keep across loads, copy, find.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Carried out after the physics callbacks and at the end of the frame, or after `delay` seconds
// of scaled time. A component or object already gone is ignored; a template's is refused.
void Destroy(Object* object, float delaySeconds = 0.0f);
void DontDestroyOnLoad(GameObject* object);

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// Copies the object of the component and returns the copy's component of the same type.
template <typename T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  GameObject& copy = Instantiate(original.gameObject(), position, rotation, parent);
  return *copy.GetComponent<T>();
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  World::Current().ForEachObject([&](GameObject& object) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    for (T* c : object.GetComponents<T>()) found.push_back(c);
  });
  return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  T* first = nullptr;
  World::Current().ForEachObject([&](GameObject& object) {
    if (first != nullptr || (!includeInactive && !object.activeInHierarchy())) return;
    first = object.GetComponent<T>();
  });
  return first;
}

}  // namespace engine
