#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
