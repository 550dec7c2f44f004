#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle that spans the slider's
// width up to the value (anchors 0..normalizedValue) and an optional handle placed at it.
// Setting a value clamps it; a value that is not finite leaves the slider unchanged.
// onValueChanged is raised only when the value really changes.
// While interactable, pressing and dragging set the value under the pointer, from the left edge of
// the area the handle (else the fill) moves in, at the minimum, to its right edge, at the maximum.

#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  float value() const { return value_; }
  void SetValue(float value);
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  // 0 at the minimum, 1 at the maximum; 0 when both are equal.
  float normalizedValue() const;

  Ref<RectTransform> fillRect() const { return fillRect_; }
  void SetFillRect(Ref<RectTransform> rect);
  Ref<RectTransform> handleRect() const { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);
  SceneEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  // Values read from scene data obey the same limits.
  void Awake() override;

  static void Describe(TypeBuilder<Slider>& type);

 private:
  float Limited(float value) const;
  void UpdateVisuals();
  void SetValueAt(Vector2 screenPoint);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  SceneEvent<float> onValueChanged_;
};

}  // namespace engine
