#include "_Scripts/PlayerControls/RunField.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void RunField::Awake() {
  fieldRectTransform = &rectTransform();
  runFieldOutline = GetComponent<engine::Outline>();
}

void RunField::OnDisable() { Leave(); }

void RunField::OnPointerDown(engine::PointerEventData& eventData) { OnDrag(eventData); }

void RunField::OnDrag(engine::PointerEventData& eventData) {
  // Drags keep coming while the pressing pointer moves outside, so sliding out stops the run.
  InRunField_ = engine::RectTransformUtility::RectangleContainsScreenPoint(*fieldRectTransform, eventData.position);
  runFieldOutline->SetEnabled(InRunField_);
}

void RunField::OnPointerUp(engine::PointerEventData& /*eventData*/) { Leave(); }

void RunField::Leave() {
  InRunField_ = false;
  runFieldOutline->SetEnabled(false);
}

}  // namespace game
