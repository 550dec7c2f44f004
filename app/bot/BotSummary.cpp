/*
 * Gathers a run's results by polling the world, then turns them into a hash and a printable
 * report. Observe must be called regularly, since deaths, revivals and scene changes are found by
 * comparing with the state kept from the call before.
 */
#include "bot/BotSummary.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "_Scripts/LeaderControl.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/PlayerLevel.h"
#include "bot/BotSceneNames.h"
#include "bot/StateHash.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace arena {

void BotSummary::Observe(engine::World& world) {
  if (&world.activeScene() != scene_) {
    scene_ = &world.activeScene();
    scenes_.push_back(scene_->name());
    // Banks the finished scene's kills before its counter restarts: 12 kills, then 5 in the next
    // scene, are held as 12 and 5.
    killsBefore_ += killsHere_;
    killsHere_ = 0;
    dead_ = false;
    if (scene_->name() == BotSceneNames::kMenuScene) ++menuVisits_;
  }
  // Read all along the visit: the text is set in the menu's first frames.
  if (menuVisits_ == 1 && scene_->name() == BotSceneNames::kMenuScene) ReadMenuRecord(world);
  // Without a leader the last count stays, so it can still be banked at the next scene change.
  if (const auto* leader = game::LeaderControl::Instance()) killsHere_ = leader->currentKill();
  world.ForEachObject([this](engine::GameObject& object) {
    if (const auto* level = object.GetComponent<game::PlayerLevel>()) {
      highestLevel_ = std::max(highestLevel_, level->currentLevel);
    }
    if (const auto* health = object.GetComponent<game::PlayerHP>()) {
      // Counts changes, not frames: a player dead for 200 observations adds one death. The flag
      // must be updated last, or neither change would be seen.
      if (health->isDead() && !dead_) ++deaths_;
      if (!health->isDead() && dead_) ++revivals_;
      dead_ = health->isDead();
    }
  });
}

void BotSummary::ReadMenuRecord(engine::World& world) {
  world.ForEachObject([this](engine::GameObject& object) {
    if (object.name() != BotSceneNames::kMenuRecord || !object.activeInHierarchy()) return;
    if (const auto* text = object.GetComponent<engine::Text>()) menuRecord_ = text->text();
  });
}

// Real time is left out, because it differs between otherwise equal runs.
std::uint64_t BotSummary::Hash(engine::World& world) const {
  StateHash hash = StateHash::Of(world);
  for (const std::string& scene : scenes_) hash.Mix(scene);
  hash.Mix(menuRecord_);
  for (int count : {kills(), highestLevel_, deaths_, revivals_}) hash.Mix(std::int64_t{count});
  return hash.value();
}

std::string BotSummary::Describe(const RunSummary& run, engine::World& world) const {
  std::string scenes;
  for (const std::string& scene : scenes_) {
    if (!scenes.empty()) scenes.append(", ");
    scenes.append(scene);
  }
  // Only numbers go through the fixed buffer; scene names and the record can be of any length, so
  // they are appended to the string.
  char counts[512];
  std::snprintf(counts, sizeof counts,
                "kills: %d\nhighest level: %d\ndeaths: %d\nrevivals: %d\n"
                "simulated seconds: %.2f\nreal seconds: %.3f\nstate hash: %016" PRIx64 "\n",
                kills(), highestLevel_, deaths_, revivals_, run.simulatedSeconds, run.realSeconds, Hash(world));
  std::string text = "Bot summary\nscenes visited: ";
  text.append(scenes).append("\nmenu record: ").append(menuRecord_.empty() ? "-" : menuRecord_).append("\n").append(counts);
  return text;
}

}  // namespace arena
