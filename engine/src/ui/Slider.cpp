/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and sets it
 * from the pointer's horizontal position. Pointer presses and drags go through SetValueAt to
 * SetValue, which limits the value, updates the visuals and tells the listeners. The range setters
 * use the same path, so a value pushed to a new limit is also announced.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

float Slider::Limited(float value) const {
  // Written out rather than std::clamp, which has no answer for a minimum above the maximum.
  if (value < minValue_) return minValue_;
  if (value > maxValue_) return maxValue_;
  return value;
}

void Slider::SetValue(float value) {
  if (!std::isfinite(value)) return;
  const float limited = Limited(value);
  // An unchanged value raises no event, so a listener that sets the same value again does not
  // loop.
  if (limited == value_) return;
  value_ = limited;
  UpdateVisuals();
  // Invoked last, so a listener finds the new value and the moved anchors in place.
  onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (!std::isfinite(value)) return;
  minValue_ = value;
  SetValue(value_);
  // SetValue returns early when the value still fits, yet its place in the range has moved: 5 in 0
  // to 10 sits at 0.5, but in 0 to 20 at 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (!std::isfinite(value)) return;
  maxValue_ = value;
  SetValue(value_);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue_ == minValue_) return 0.0f;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::Awake() {
  // Assigned directly, so limiting the initial value raises no onValueChanged.
  value_ = Limited(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float at = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    // The fill stretches from the left edge to the value, while the handle has both horizontal
    // anchors at it. Vertical anchors keep their settings.
    fill->SetAnchorMin({0.0f, fill->anchorMin().y});
    fill->SetAnchorMax({at, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect_.get()) {
    handle->SetAnchorMin({at, handle->anchorMin().y});
    handle->SetAnchorMax({at, handle->anchorMax().y});
  }
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetValueAt(eventData.position); }

void Slider::OnDrag(PointerEventData& eventData) { SetValueAt(eventData.position); }

void Slider::SetValueAt(Vector2 screenPoint) {
  if (!IsInteractable()) return;
  // The handle's and the fill's anchors are fractions of their parent's width, so a point that
  // far along that parent is the value that puts the handle under it.
  const RectTransform* moved = handleRect_.get() != nullptr ? handleRect_.get() : fillRect_.get();
  const Transform* parent = moved != nullptr ? moved->transform().parent() : nullptr;
  const RectTransform* area = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  // Without either, the slider's own rectangle is the track.
  if (area == nullptr) area = gameObject().GetComponent<RectTransform>();
  if (area == nullptr) return;
  const Rect travel = area->screenRect();
  if (travel.width <= 0.0f) return;
  // With a track starting at 100 and 200 wide, a pointer at 150 gives 0.25, which in a range of 0
  // to 8 is 2. Points beyond the track give its ends.
  const float at = std::clamp((screenPoint.x - travel.x) / travel.width, 0.0f, 1.0f);
  SetValue(minValue_ + at * (maxValue_ - minValue_));
}

void Slider::Describe(TypeBuilder<Slider>& type) {
  DescribeSelectable(type);
  type.Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("value", &Slider::value_)
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("onValueChanged", &Slider::onValueChanged_);
}

}  // namespace engine
