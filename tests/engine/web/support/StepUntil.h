#pragma once
// Runs frames until a condition holds, with a real pause between frames so that a transfer to
// the local server has time to move. Bounded, so a fault shows as a failed expectation.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/World.h"

namespace web_test {

inline void StepUntil(engine::World& world, const std::function<bool()>& done, int maxFrames = 5000) {
  for (int frame = 0; frame < maxFrames && !done(); ++frame) {
    world.Step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace web_test
