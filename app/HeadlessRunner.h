#pragma once
// Runs the frame loop without a window, as fast as it can, on a manual clock: every frame
// advances time by one step of the target frame rate (60 when none is set). The run ends early
// when the application asks to quit.

#include <string>

#include "engine/core/World.h"

namespace arena {

struct RunSummary {
  int frames = 0;
  double simulatedSeconds = 0.0;
  double realSeconds = 0.0;
};

RunSummary RunHeadless(engine::World& world, double seconds);
std::string Describe(const RunSummary& summary);

}  // namespace arena
