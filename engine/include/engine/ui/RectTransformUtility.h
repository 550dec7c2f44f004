#pragma once
// Screen points against widget rectangles. Every canvas here is drawn straight over the
// screen, so no camera takes part.

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
 public:
  // The point relative to the rectangle's pivot, in the rectangle's own units. Over an overlay
  // canvas every screen point lies in the rectangle's plane, so this always succeeds; the result
  // tells callers written for a camera that it did.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
  // Inclusive at the minimum edges, exclusive at the maximum ones.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine
