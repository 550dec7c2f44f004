#pragma once
// Base of every widget component: a behaviour placed by a RectTransform on its object.

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
 public:
  // The object's rectangle; added on first use when the object has none, so widgets created in
  // code need no extra step.
  RectTransform& rectTransform() const;

  // The rectangle's width or height changed since the canvas last looked (layout, screen size,
  // or a new size delta). Called by the canvas before the frame is drawn.
  virtual void OnRectTransformDimensionsChange() {}

  // True while the component gets events: enabled on an active object.
  bool IsActive() const { return isActiveAndEnabled(); }
};

}  // namespace engine
