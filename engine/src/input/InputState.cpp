/*
 * Gathers input as it arrives and publishes it once per frame in BeginFrame, so that queries give
 * the same answers throughout a frame. Keys and mouse buttons keep press and release marks between
 * frames, mouse motion and scrolling add up, and touches are rebuilt from a list of fingers. What
 * a setter changes stays out of the published state until the next BeginFrame.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

void CheckMouseButton(int button) {
  if (button < 0 || button >= InputState::kMouseButtonCount) {
    throw std::invalid_argument("Mouse button " + std::to_string(button) + " does not exist; buttons are 0, 1 and 2.");
  }
}

}  // namespace

// Notes the change in a mark that lasts until Latch, so a press and a release between two frames
// are both still reported.
void InputState::Button::Set(bool down) {
  if (down == down_) return;  // a key repeat is no new press
  down_ = down;
  (down ? pressedSinceFrame_ : releasedSinceFrame_) = true;
}

// After a tap shorter than a frame, held_ is false while wentDown_ and wentUp_ are both true. The
// exchange clears the marks, so one press shows as wentDown_ for a single frame.
void InputState::Button::Latch() {
  held_ = down_;
  wentDown_ = std::exchange(pressedSinceFrame_, false);
  wentUp_ = std::exchange(releasedSinceFrame_, false);
}

// No smoothing is applied: both axis calls give the same value.
float InputState::GetAxis(std::string_view axisName) const { return GetAxisRaw(axisName); }

float InputState::GetAxisRaw(std::string_view axisName) const {
  if (axisName == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (axisName == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  // Mouse axes are the scaled motion gathered for this frame. Unlike the key axes they are not
  // limited to the range -1 to 1.
  if (axisName == "Mouse X") return mouseDelta_.x * kMouseAxisPerPixel;
  if (axisName == "Mouse Y") return mouseDelta_.y * kMouseAxisPerPixel;
  throw std::invalid_argument("Input axis \"" + std::string(axisName) +
                              "\" is not set up; the axes are Horizontal, Vertical, Mouse X and Mouse Y.");
}

// Returns -1, 0 or 1. Holding both directions cancels out to 0, and holding both keys of one
// direction counts once.
float InputState::KeyAxis(KeyCode negative, KeyCode negativeAlternative, KeyCode positive,
                          KeyCode positiveAlternative) const {
  const bool toNegative = GetKey(negative) || GetKey(negativeAlternative);
  const bool toPositive = GetKey(positive) || GetKey(positiveAlternative);
  return static_cast<float>(toPositive) - static_cast<float>(toNegative);
}

bool InputState::GetKey(KeyCode key) const { return KeyButton(key).held(); }
bool InputState::GetKeyDown(KeyCode key) const { return KeyButton(key).wentDown(); }
bool InputState::GetKeyUp(KeyCode key) const { return KeyButton(key).wentUp(); }

const InputState::Button& InputState::MouseButton(int button) const {
  CheckMouseButton(button);
  return mouseButtons_[static_cast<std::size_t>(button)];
}

bool InputState::GetMouseButton(int button) const { return MouseButton(button).held(); }
bool InputState::GetMouseButtonDown(int button) const { return MouseButton(button).wentDown(); }
bool InputState::GetMouseButtonUp(int button) const { return MouseButton(button).wentUp(); }

const Touch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range; there are " +
                            std::to_string(touchCount()) + " touches.");
  }
  return touches_[static_cast<std::size_t>(index)];
}

void InputState::SetKey(KeyCode key, bool down) { keys_[static_cast<std::size_t>(key)].Set(down); }

void InputState::SetMousePosition(Vector2 position) { pendingMousePosition_ = position; }

void InputState::AddMouseDelta(Vector2 delta) { pendingMouseDelta_ += delta; }

void InputState::SetMouseButton(int button, bool down) {
  CheckMouseButton(button);
  mouseButtons_[static_cast<std::size_t>(button)].Set(down);
}

void InputState::AddScroll(Vector2 delta) { pendingScroll_ += delta; }

// Finds the finger with this id that is still down. A lifted finger stays in the list until its
// end has been reported, so an id may occur twice for a while; only the unlifted entry matches.
InputState::Finger* InputState::FingerDown(int fingerId) {
  const auto it =
      std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId && !f.lifted; });
  return it == fingers_.end() ? nullptr : &*it;
}

void InputState::BeginTouch(int fingerId, Vector2 position) {
  // A second begin without an end closes the earlier touch first, so at most one unlifted finger
  // holds an id.
  EndTouch(fingerId);
  Finger finger;
  finger.id = fingerId;
  finger.position = position;
  fingers_.push_back(finger);
}

void InputState::MoveTouch(int fingerId, Vector2 position) {
  // Moves of an unknown or already lifted finger are ignored.
  if (Finger* finger = FingerDown(fingerId)) finger->position = position;
}

void InputState::EndTouch(int fingerId) {
  if (Finger* finger = FingerDown(fingerId)) finger->lifted = true;
}

// Call it once per frame, before anything queries input: a second call would replace the press and
// release marks before they were seen.
void InputState::BeginFrame() {
  for (Button& key : keys_) key.Latch();
  for (Button& button : mouseButtons_) button.Latch();
  mousePosition_ = pendingMousePosition_;
  mouseDelta_ = std::exchange(pendingMouseDelta_, Vector2::zero());
  scrollDelta_ = std::exchange(pendingScroll_, Vector2::zero());

  // Fingers whose end was published in the last frame leave now, before the touches are rebuilt.
  std::erase_if(fingers_, [](const Finger& f) { return f.endReported; });
  touches_.clear();
  for (Finger& finger : fingers_) {
    Touch touch;
    touch.fingerId = finger.id;
    touch.position = finger.position;
    // A new finger is published as Began even if it has been lifted already, and its end follows
    // one frame later. A tap shorter than a frame therefore gives Began, then Ended.
    if (!finger.reported) {
      touch.phase = TouchPhase::Began;
      finger.reported = true;
    } else {
      touch.deltaPosition = finger.position - finger.framePosition;
      if (finger.lifted) {
        touch.phase = TouchPhase::Ended;
        finger.endReported = true;
      } else {
        touch.phase = touch.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    // Kept as the base for the next frame's deltaPosition.
    finger.framePosition = finger.position;
    touches_.push_back(touch);
  }
}

}  // namespace engine
