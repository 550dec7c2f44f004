/*
 * Fetches the object's RectTransform, adding one if it is missing, so even this const call can
 * change the object.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UIBehaviour::rectTransform() const {
  if (auto* rect = GetComponent<RectTransform>()) return *rect;
  return gameObject().AddComponent<RectTransform>();
}

}  // namespace engine
