/*
 * Free functions that pass object lifetime requests to the current World. Destroy and
 * DontDestroyOnLoad take pointers and do nothing on null, while both Instantiate forms take the
 * original by reference.
 */
#include "engine/core/ObjectApi.h"

namespace engine {

void Destroy(Object* object, float delaySeconds) {
  if (object != nullptr) World::Current().Destroy(*object, delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object != nullptr) World::Current().DontDestroyOnLoad(*object);
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return World::Current().Instantiate(original, position, rotation, parent);
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  return World::Current().Instantiate(original, parent);
}

}  // namespace engine
