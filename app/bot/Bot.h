#pragma once
// A headless run played by the bot: its policy gives each frame's input, its summary watches.

#include <cstdint>
#include <string>

#include "HeadlessRunner.h"
#include "bot/BotPolicy.h"
#include "bot/BotSummary.h"
#include "engine/core/World.h"

namespace arena {

class Bot {
 public:
  explicit Bot(std::uint64_t seed) : policy_(seed) {}

  // Plays the loaded scene on for `seconds` of simulated time (see RunHeadless); a later call
  // goes on where the last one stopped.
  RunSummary Play(engine::World& world, double seconds);

  const BotSummary& summary() const { return summary_; }

 private:
  BotPolicy policy_;
  BotSummary summary_;
  double played_ = 0.0;
};

}  // namespace arena
