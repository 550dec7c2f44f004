// The guns and the launcher on the real first map with a fixed seed: each level-up card raises its
// gun, and with every weapon raised (the guns through their operation, the timed ones by K) the
// swarm dies faster than under the knife alone in the same simulated time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "_Scripts/LeaderControl.h"
#include "_Scripts/MachineGunProjectileSystem.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/RPGSystem.h"
#include "_Scripts/ShotgunProjectileSystem.h"
#include "_Scripts/WeaponControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;
// Long enough for the first wave to come in from its ring and for a second to follow.
constexpr double kFightSeconds = 45.0;
constexpr int kLevels = 5;
constexpr int kSwarm = 3;

template <typename Gun>
Gun& GunOn(test_support::GameScenario& game, const char* object) {
  Gun* gun = game.Object(object).GetComponent<Gun>();
  if (gun == nullptr) throw std::logic_error(std::string(object) + " has no gun");
  return *gun;
}

// The kills, and the most copies seen at once of what the guns and the launcher leave.
struct Fight {
  int kills = 0;
  int bullets = 0;
  int impacts = 0;
  int explosions = 0;
};

int LiveCopies(test_support::GameScenario& game, const std::string& name) {
  int count = 0;
  const std::string copy = name + "(Clone)";
  game.world().ForEachObject([&](engine::GameObject& object) { count += object.name() == copy ? 1 : 0; });
  return count;
}

// The kills of one run of `kFightSeconds`. The player stands at the spawn point, kept alive, and
// turns slowly so that what fires ahead meets monsters from every side; a level-up's choice is
// closed at once, so both runs keep the weapons they started with.
Fight FightFor(bool armed) {
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  game.Step();
  game.DeclineStartOffer();
  // The run timer's swarm at once, rather than the sparse first wave.
  game.Object("MonstersSpawnSystem").GetComponent<game::MonstersSpawnSystem>()->ReplaceWaveFromEvent(kSwarm);
  if (armed) {
    for (int level = 0; level < kLevels; ++level) {
      GunOn<game::MachineGunProjectileSystem>(game, "MachineGun").IncreaseLevel();
      GunOn<game::ShotgunProjectileSystem>(game, "Shotgun").IncreaseLevel();
      GunOn<game::RPGSystem>(game, "RocketLauncher").IncreaseLevel();
      game.TapKey(engine::KeyCode::K);
    }
  }
  game::PlayerHP& health = *engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerHP>();
  engine::GameObject& choice = game.Object("LevelUpPanel");
  game::WeaponControl& weaponControl = *game.Object("WeaponsManager").GetComponent<game::WeaponControl>();
  Fight fight;
  const int frames = static_cast<int>(std::lround(kFightSeconds / test_support::GameScenario::kFrameSeconds));
  for (int frame = 0; frame < frames; ++frame) {
    health.AddHP(100.0f);
    if (choice.activeInHierarchy()) weaponControl.ClosePanelLevelUP();
    game.MoveMouse({3.0f, 0.0f});
    game.Step();
    if (frame % 30 == 0) {
      fight.bullets = std::max(fight.bullets, LiveCopies(game, "Bullet") + LiveCopies(game, "Pellet"));
      fight.impacts = std::max(fight.impacts, LiveCopies(game, "BulletImpact"));
      fight.explosions = std::max(fight.explosions, LiveCopies(game, "Explosion"));
    }
  }
  fight.kills = game.Object("GameManager").GetComponent<game::LeaderControl>()->currentKill();
  return fight;
}

TEST(ArenaGuns, EveryWeaponRaisedKillsMoreInTheSameTimeThanTheKnifeAlone) {
  test_support::ConsoleLines console;
  const Fight knife = FightFor(false);
  EXPECT_EQ(knife.bullets + knife.explosions, 0) << "the guns and the launcher are not owned at the start";
  const Fight armed = FightFor(true);
  EXPECT_GT(armed.bullets, 0) << "the guns fire";
  EXPECT_GT(armed.impacts, 0) << "their bullets meet something";
  EXPECT_GT(armed.explosions, 0) << "a rocket bursts";
  EXPECT_GT(armed.kills, knife.kills) << "knife alone " << knife.kills << ", every weapon " << armed.kills;
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(ArenaGuns, EachGunsLevelUpCardRaisesItAndClosesTheChoice) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  game.Step();
  game.DeclineStartOffer();
  game::WeaponControl& weaponControl = *game.Object("WeaponsManager").GetComponent<game::WeaponControl>();
  const auto levelOf = [&](const char* gun) {
    engine::GameObject& object = game.Object(gun);
    if (auto* machineGun = object.GetComponent<game::MachineGunProjectileSystem>()) return machineGun->GetCurrentLevel();
    if (auto* shotgun = object.GetComponent<game::ShotgunProjectileSystem>()) return shotgun->GetCurrentLevel();
    return GunOn<game::RPGSystem>(game, gun).GetCurrentLevel();
  };
  const struct {
    const char* card;
    const char* gun;
  } cases[] = {{"CardMachineGun", "MachineGun"}, {"CardShotgun", "Shotgun"}, {"CardRocketLauncher", "RocketLauncher"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    weaponControl.OpenPanelLevelUP();
    game.Step();
    // Whichever two the draw showed, this one is offered too; each card has its own place.
    engine::GameObject& card = game.Object(c.card);
    card.SetActive(true);
    game.Step();
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    game.ClickAt(game.ScreenCentreOf(card));
    EXPECT_EQ(levelOf(c.gun), 1);
    EXPECT_FALSE(game.Object("LevelUpPanel").activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
