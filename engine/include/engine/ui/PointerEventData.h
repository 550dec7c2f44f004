#pragma once
// One pointer (the mouse, or one finger) as the event system hands it to widget handlers.
// Positions are screen pixels from the bottom-left corner.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gui/PointerSample.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
  int pointerId = kMousePointerId;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 delta;
  Vector2 pressPosition;
  // The objects that took the press and the drag.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // Cleared once the press turns into a drag of another object: the release is then no click.
  bool eligibleForClick = false;
};

}  // namespace engine
