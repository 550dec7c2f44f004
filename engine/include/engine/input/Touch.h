#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as the current frame sees it. Positions are pixels from the bottom-left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // Movement since the previous frame; zero in the frame the touch began.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
