/*
 * Computes where a rectangle lies on the screen from its anchors, pivot, size delta and anchored
 * position. screenRect asks the parent for its own screenRect, and so climbs until it meets a root
 * canvas or a parent without a RectTransform, where the screen itself is used. Nothing is cached
 * here, so a change to a parent shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Rect RectTransform::ParentScreenRect() const {
  const Transform* parent = gameObject().transform().parent();
  if (parent != nullptr) {
    if (const auto* parentRect = parent->gameObject().GetComponent<RectTransform>()) return parentRect->screenRect();
  }
  return Canvas::ScreenRect();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 low = Vector2{parent.x, parent.y} + Scale(parent.size(), anchorMin_);
  const Vector2 high = Vector2{parent.x, parent.y} + Scale(parent.size(), anchorMax_);
  // The point between the two anchors at the pivot's fraction: anchors 0 and 1 in a parent 200
  // wide with pivot 0.5 give 100.
  return low + Scale(high - low, pivot_);
}

Rect RectTransform::rect() const {
  const Rect screen = screenRect();
  // The same size with the pivot as origin: width 100 and pivot 0.25 span -25 to 75.
  return {-pivot_.x * screen.width, -pivot_.y * screen.height, screen.width, screen.height};
}

Rect RectTransform::screenRect() const {
  // A root canvas covers the screen whatever its own values say.
  if (const auto* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) return Canvas::ScreenRect();
  const Rect parent = ParentScreenRect();
  // Anchors at 0.25 and 0.75 in a parent 200 wide with a size delta of 10 give 110. When the
  // anchors coincide, the size delta is the whole size.
  const Vector2 size = Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  const Vector2 pivotAt = AnchorReference(parent) + anchoredPosition_;
  return {pivotAt.x - pivot_.x * size.x, pivotAt.y - pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::localPosition() const {
  const Rect own = screenRect();
  const Vector2 pivotAt{own.x + pivot_.x * own.width, own.y + pivot_.y * own.height};
  const Transform* parent = gameObject().transform().parent();
  const auto* parentRect = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  // Without a parent rectangle the position is the pivot's place on the screen; otherwise it is
  // relative to the parent's pivot.
  if (parentRect == nullptr) return pivotAt;
  const Rect p = parentRect->screenRect();
  return pivotAt - Vector2{p.x + parentRect->pivot_.x * p.width, p.y + parentRect->pivot_.y * p.height};
}

void RectTransform::SetLocalPosition(Vector2 position) {
  // The anchored position enters screenRect as a plain offset, so adding the difference moves the
  // pivot by just that much.
  anchoredPosition_ += position - localPosition();
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_);
}

}  // namespace engine
