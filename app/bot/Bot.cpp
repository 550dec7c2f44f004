/*
 * Joins policy and summary to the headless loop, offsetting time so later calls continue it.
 */
#include "bot/Bot.h"

namespace arena {

RunSummary Bot::Play(engine::World& world, double seconds) {
  const RunSummary run = RunHeadless(world, seconds, [this, &world](double now) {
    summary_.Observe(world);
    policy_.BeforeFrame(world, played_ + now);
  });
  // The callback runs before frames, so the last frame's outcome is seen only here.
  summary_.Observe(world);
  played_ += run.simulatedSeconds;
  return run;
}

}  // namespace arena
