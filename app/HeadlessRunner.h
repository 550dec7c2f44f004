#pragma once
// Runs the frame loop without a window, as fast as it can, on a manual clock: every frame
// advances time by one step of the target frame rate (60 when none is set). The run ends early
// when the application asks to quit or, once CatchStopSignals has been called, on SIGINT or
// SIGTERM, so it ends as a closed window does: the caller prints the summary and destroys the world.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace arena {

struct RunSummary {
  std::int64_t frames = 0;
  double simulatedSeconds = 0.0;
  double realSeconds = 0.0;
};

// From now on SIGINT and SIGTERM stop a headless run at the end of its current frame instead of
// ending the process.
void CatchStopSignals();

// `beforeFrame`, when given, runs before every frame with the simulated seconds run so far: the
// place where a bot gives its input.
RunSummary RunHeadless(engine::World& world, double seconds,
                       const std::function<void(double simulatedSeconds)>& beforeFrame = {});
std::string Describe(const RunSummary& summary);

}  // namespace arena
