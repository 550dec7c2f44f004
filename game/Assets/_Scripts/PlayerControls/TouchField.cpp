/*
 * Turns a held pointer into a movement per frame. A press stores the starting position and, on a
 * mobile platform, the finger to follow; each Update then takes the difference from the stored
 * position and stores the new one. Readers get that difference through GetSwipeDirection, which
 * ThirdPersonCameraController calls in LateUpdate, after this frame's difference is in place.
 */
#include "_Scripts/PlayerControls/TouchField.h"

#include "engine/console/Debug.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/PointerEventData.h"

namespace game {

engine::Vector2 TouchField::GetSwipeDirection() const {
  const engine::Vector2 swipe{touchDist.x, -touchDist.y};
  if (touchDist.magnitude() > 0.1f) {
    engine::Debug::Log(engine::Format("TouchField GetSwipeDirection: {0}, isPressed: {1}", swipe, isPressed));
  }
  return swipe;
}

std::optional<engine::Vector2> TouchField::TrackedTouchPosition() const {
  if (!touchControl) return std::nullopt;
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.fingerId == *touchControl) return touch.position;
  }
  return std::nullopt;
}

void TouchField::Update() {
  if (!isPressed) {
    touchDist = engine::Vector2::zero();
    return;
  }
  engine::Vector2 position = engine::Input::mousePosition();
  if (engine::Application::isMobilePlatform()) {
    // Without a tracked touch on the screen there is no movement to read.
    position = TrackedTouchPosition().value_or(pointerOld);
  }
  touchDist = position - pointerOld;
  pointerOld = position;
}

void TouchField::OnPointerDown(engine::PointerEventData& eventData) {
  isPressed = true;
  pointerOld = eventData.position;
  if (!engine::Application::isMobilePlatform()) return;
  for (const engine::Touch& touch : engine::Input::touches()) {
    // The event is matched to a finger by position; the limit is a squared distance, so 1e-10
    // allows 0.00001 pixel, in effect equality.
    if ((touch.position - eventData.position).sqrMagnitude() < 1e-10f) {
      touchControl = touch.fingerId;
      break;
    }
  }
  // Starting from the touch's own position keeps the first difference free of any gap between the
  // event and the touch list.
  if (const auto position = TrackedTouchPosition()) pointerOld = *position;
}

void TouchField::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  isPressed = false;
  // Cleared at once, so a read before the next Update sees no leftover movement.
  touchDist = engine::Vector2::zero();
  pointerOld = engine::Vector2::zero();
}

}  // namespace game
