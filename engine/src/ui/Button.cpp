/*
 * Invokes the button's onClick event for a pointer click while the button is interactable, and
 * describes that event as a field.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::Describe(TypeBuilder<Button>& type) {
  DescribeSelectable(type);
  type.Field("onClick", &Button::onClick_);
}

}  // namespace engine
