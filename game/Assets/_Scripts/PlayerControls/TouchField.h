#pragma once
// The look area: tracks the pointer that pressed it (its touch on a mobile platform, else the
// mouse) and offers that pointer's movement in the last frame to the cameras.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

class TouchField : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:

  // The last frame's movement with y negated, so an upward movement reads negative. A movement
  // above 0.1 pixel logs an information line on every read.
  engine::Vector2 GetSwipeDirection() const;

  void Update() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 private:
  // The tracked touch's position this frame, or null when it has none (mobile platforms only).
  std::optional<engine::Vector2> TrackedTouchPosition() const;

  engine::Vector2 touchDist;
  engine::Vector2 pointerOld;
  bool isPressed = false;
  std::optional<int> touchControl;  // the finger id of the touch that pressed the field
};

}  // namespace game
