/*
 * Flips an on/off state on a click while interactable, and announces changes.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (value == isOn_) return;
  // Stored before the event, so listeners read the new state.
  isOn_ = value;
  onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  DescribeSelectable(type);
  type.Field("isOn", &Toggle::isOn_).Field("onValueChanged", &Toggle::onValueChanged_);
}

}  // namespace engine
