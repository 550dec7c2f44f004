#pragma once
// The on-screen run area: while the pointer that pressed it lies inside its rectangle,
// InRunField is true and its outline is shown.

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

class RunField : public engine::UIBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
 public:

  bool InRunField() const { return InRunField_; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  void Leave();

  bool InRunField_ = false;
  engine::Ref<engine::RectTransform> fieldRectTransform;
  engine::Ref<engine::Outline> runFieldOutline;
};

}  // namespace game
