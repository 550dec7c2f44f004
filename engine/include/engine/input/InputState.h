#pragma once
// What the player does with keyboard, mouse and touchscreen, as one frame sees it.
//
// The window, the headless bot and tests inject events at any time; BeginFrame, called by the engine as
// each frame starts, turns everything injected since the previous frame into the state that frame reads.
// Edges (a key went down or up) and deltas (mouse movement, scrolling) last exactly one frame, so a key
// pressed and released between two frames still reports its press and its release once.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputState {
 public:
  static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle
  static constexpr float kMouseAxisPerPixel = 0.1f;

  // Axes: "Horizontal" (A/D and Left/Right) and "Vertical" (S/W and Down/Up) are -1, 0 or 1, with
  // opposite keys cancelling; "Mouse X" and "Mouse Y" are this frame's mouse movement times
  // kMouseAxisPerPixel, up positive. The key axes are digital, so both forms read the same.
  // Throws std::invalid_argument for any other name.
  float GetAxis(std::string_view axisName) const;
  float GetAxisRaw(std::string_view axisName) const;

  bool GetKey(KeyCode key) const;      // held at the start of this frame
  bool GetKeyDown(KeyCode key) const;  // went down since the previous frame
  bool GetKeyUp(KeyCode key) const;    // went up since the previous frame

  // Pixels from the bottom-left corner of the window.
  Vector2 mousePosition() const { return mousePosition_; }
  // Buttons 0 to 2; throw std::invalid_argument for others.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mouseScrollDelta() const { return scrollDelta_; }

  // A touch that began is reported Began for one frame, then Moved or Stationary, then Ended once
  // (a tap within one frame ends in the next), and is gone in the frame after that.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;  // throws std::out_of_range
  std::span<const Touch> touches() const { return touches_; }

  // Injection, by the front ends and tests.
  void SetKey(KeyCode key, bool down);
  void SetMousePosition(Vector2 position);
  // Movement in pixels, up positive. Kept apart from the position, which stands still while the
  // cursor is locked.
  void AddMouseDelta(Vector2 delta);
  void SetMouseButton(int button, bool down);  // throws std::invalid_argument for buttons beyond 0 to 2
  void AddScroll(Vector2 delta);
  // A finger id that is still down is lifted first: its release was missed.
  void BeginTouch(int fingerId, Vector2 position);
  // Fingers that are not down are ignored: a touch may start outside the window.
  void MoveTouch(int fingerId, Vector2 position);
  void EndTouch(int fingerId);

  void BeginFrame();

 private:
  class Button {
   public:
    void Set(bool down);
    void Latch();
    bool held() const { return held_; }
    bool wentDown() const { return wentDown_; }
    bool wentUp() const { return wentUp_; }

   private:
    bool down_ = false;
    bool pressedSinceFrame_ = false;
    bool releasedSinceFrame_ = false;
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
  };

  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 framePosition;
    bool reported = false;
    bool lifted = false;
    bool endReported = false;
  };

  const Button& KeyButton(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }
  const Button& MouseButton(int button) const;
  float KeyAxis(KeyCode negative, KeyCode negativeAlternative, KeyCode positive, KeyCode positiveAlternative) const;
  Finger* FingerDown(int fingerId);

  std::array<Button, kKeyCodeCount> keys_;
  std::array<Button, kMouseButtonCount> mouseButtons_;
  Vector2 pendingMousePosition_;
  Vector2 pendingMouseDelta_;
  Vector2 pendingScroll_;
  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  Vector2 scrollDelta_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
};

}  // namespace engine
