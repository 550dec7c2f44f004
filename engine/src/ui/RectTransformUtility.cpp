/*
 * Tests a screen point against a rectangle and converts one to coordinates measured from the
 * rectangle's pivot.
 */
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  const Rect screen = rect.screenRect();
  const Vector2 pivotAt{screen.x + rect.pivot().x * screen.width, screen.y + rect.pivot().y * screen.height};
  localPoint = screenPoint - pivotAt;
  // The conversion succeeds for points outside the rectangle too, so the result says nothing about
  // a hit.
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  return rect.screenRect().Contains(screenPoint);
}

}  // namespace engine
