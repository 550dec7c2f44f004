#pragma once
// One pointer as a frame sees it: the seam through which the widget event system and the GUI
// take their input, fed from the input state by the front ends and directly by tests.

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class InputState;

// The mouse's left button; fingers use their own ids, 0 and up.
inline constexpr int kMousePointerId = -1;

struct PointerSample {
  int pointerId = kMousePointerId;
  // Pixels from the bottom-left corner of the screen.
  Vector2 position;
  bool down = false;      // held at the end of the frame
  bool wentDown = false;  // pressed since the previous frame
  bool wentUp = false;    // released since the previous frame
};

// The touches when any finger is on the screen (a phone, or a mouse emulating one), else the
// mouse: never both, so one physical press is one pointer, and never none.
std::vector<PointerSample> PointerSamplesFrom(const InputState& input);

// The order of what one pointer did within a frame, from its sample and whether the press seen
// last frame is still held: a release of that press, a new press, movement while held, then a
// release of what is held at the end.
struct PointerSteps {
  bool releaseFirst = false;
  bool press = false;
  bool heldAfterPress = false;
  bool releaseLast = false;

  static PointerSteps Of(const PointerSample& sample, bool wasHeld);
};

}  // namespace engine
