#pragma once
// What a bot's run did, read from the world after every frame: the scenes in the order they were
// entered, the kills of every map visit, the highest level, deaths and revivals; printed at the
// end with a hash of the final state and of these counts. It also notes the kill record the menu
// showed on its first visit, which a run over the saves of an earlier one shows from the start.

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "engine/core/World.h"

namespace arena {

class BotSummary {
 public:
  void Observe(engine::World& world);

  const std::vector<std::string>& scenes() const { return scenes_; }
  int kills() const { return killsBefore_ + killsHere_; }
  int highestLevel() const { return highestLevel_; }
  int deaths() const { return deaths_; }
  int revivals() const { return revivals_; }
  // The record text of the first menu visit; empty before one.
  const std::string& menuRecord() const { return menuRecord_; }
  // The world's state and this summary's counts; the same for a seed in every build.
  std::uint64_t Hash(engine::World& world) const;

  // Lines of "name: value", the state hash last.
  std::string Describe(const RunSummary& run, engine::World& world) const;

 private:
  void ReadMenuRecord(engine::World& world);

  // Only compared with the scene of the frame before, never kept alive or hashed.
  const engine::Scene* scene_ = nullptr;
  std::vector<std::string> scenes_;
  int killsBefore_ = 0;
  int killsHere_ = 0;
  int highestLevel_ = 0;
  int deaths_ = 0;
  int revivals_ = 0;
  bool dead_ = false;
  int menuVisits_ = 0;
  std::string menuRecord_;
};

}  // namespace arena
