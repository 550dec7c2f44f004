#include "HeadlessRunner.h"

#include <chrono>
#include <cstdio>

namespace arena {

RunSummary RunHeadless(engine::World& world, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  RunSummary summary;
  while (summary.simulatedSeconds + 1e-9 < seconds && !world.application().quitRequested()) {
    const int rate = world.time().targetFrameRate;
    const double step = 1.0 / (rate > 0 ? rate : 60);
    world.Step(step);
    summary.simulatedSeconds += step;
    ++summary.frames;
  }
  summary.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return summary;
}

std::string Describe(const RunSummary& summary) {
  char text[256];
  std::snprintf(text, sizeof text,
                "Headless run finished: %d frames, %.2f simulated seconds in %.3f real seconds (%.0f frames per "
                "real second).",
                summary.frames, summary.simulatedSeconds, summary.realSeconds,
                summary.realSeconds > 0 ? summary.frames / summary.realSeconds : 0.0);
  return text;
}

}  // namespace arena
