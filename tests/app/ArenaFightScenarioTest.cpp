// A fight on the real first map with a fixed seed: the shipped monsters find the player, touch it
// and kill it; death and revival through the simulated rewarded video; the kill record outlives
// the run.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameServices.h"
#include "_Scripts/AiSystems.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerHP.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/services/AdType.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Text.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace {

constexpr std::uint64_t kSeed = 20261227;
// Long enough for the first wave to walk up from the far edge of its ring and kill.
constexpr double kStillPlayerDiesWithin = 60.0;

game::PlayerHP& Health() { return *engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerHP>(); }

bool Dead(test_support::GameScenario& game) {
  return engine::Time::timeScale() == 0.0f && game.Object("DeathPanel").activeInHierarchy();
}

// Seconds of play until the player dies, each frame after `everyFrame`; none within `limit`.
std::optional<double> SecondsUntilDeath(test_support::GameScenario& game, double limit,
                                        const std::function<void()>& everyFrame = [] {}) {
  const int frames = static_cast<int>(std::lround(limit / test_support::GameScenario::kFrameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    everyFrame();
    game.Step();
    if (Dead(game)) return frame * test_support::GameScenario::kFrameSeconds;
  }
  return std::nullopt;
}

std::string TextOf(test_support::GameScenario& game, const char* object) {
  return game.Object(object).GetComponent<engine::Text>()->text();
}

// Every living monster, killed through the weapons' damage contract.
int KillEveryMonster() {
  int killed = 0;
  for (engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Ai")) {
    monster->GetComponent<game::AiSystems>()->TakeDamage(1e6f);
    ++killed;
  }
  return killed;
}

// The run as a player begins it, past the start offer; unarmed, with the knife switched off, where
// the monsters must reach the player or be counted as they come.
void StartRun(test_support::GameScenario& game) { game.DeclineStartOffer(); }
void StartUnarmedRun(test_support::GameScenario& game) {
  game.DeclineStartOffer();
  game.TapKey(engine::KeyCode::Digit1);
}

bool IsA(const engine::GameObject& monster, const char* kind) { return monster.name().rfind(kind, 0) == 0; }

int CountOf(const char* kind) {
  int count = 0;
  for (engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Ai")) count += IsA(*monster, kind) ? 1 : 0;
  return count;
}

TEST(ArenaFight, TheFirstWaveComesOnTheBakedMeshAmongTheScenery) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  game.Step();
  const std::vector<engine::GameObject*> wave = engine::GameObject::FindGameObjectsWithTag("Ai");
  ASSERT_FALSE(wave.empty());
  for (engine::GameObject* monster : wave) {
    EXPECT_TRUE(IsA(*monster, "MonsterSmall")) << monster->name() << ": the first wave is the small ones";
    EXPECT_TRUE(monster->GetComponent<engine::NavMeshAgent>()->isOnNavMesh()) << monster->name();
  }
  int rocks = 0;
  int trees = 0;
  for (engine::Transform* child : game.Object("Terrain").transform().children()) {
    rocks += IsA(child->gameObject(), "Boulder") ? 1 : 0;
    trees += IsA(child->gameObject(), "Tree") ? 1 : 0;
  }
  EXPECT_GT(rocks, 10);
  EXPECT_GT(trees, 10);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(ArenaFight, TheRunTimerBringsTheMediumMonstersAtOneMinute) {
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  StartUnarmedRun(game);  // the health's maximum is taken at start
  const auto survive = [&](double seconds) {  // kept alive to watch the waves
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Health().AddHP(100.0f);
      game.Step();
    }
  };
  survive(59.0);
  EXPECT_EQ(CountOf("MonsterMedium"), 0);
  EXPECT_GT(CountOf("MonsterSmall"), 0);
  survive(2.0);
  EXPECT_GT(CountOf("MonsterMedium"), 0);
}

TEST(ArenaFight, MonstersFindAndKillAPlayerStandingStill) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  StartUnarmedRun(game);
  const std::optional<double> died = SecondsUntilDeath(game, kStillPlayerDiesWithin);
  ASSERT_TRUE(died.has_value()) << "alive after " << kStillPlayerDiesWithin << " s";
  EXPECT_EQ(Health().playerHealth, 0.0f);
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_FALSE(engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerController>()->enabled());
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(ArenaFight, APlayerRunningInCirclesLivesLongerThanOneStandingStill) {
  double still = 0.0;
  {
    test_support::GameScenario game{{.seed = kSeed}};
    game.Load();
    StartUnarmedRun(game);
    const std::optional<double> died = SecondsUntilDeath(game, kStillPlayerDiesWithin);
    ASSERT_TRUE(died.has_value());
    still = *died;
  }
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  StartUnarmedRun(game);
  game.HoldKey(engine::KeyCode::W);
  // A steady turn: about one circle every eight seconds at walking speed.
  const std::optional<double> circling =
      SecondsUntilDeath(game, 2 * still, [&] { game.MoveMouse({6.0f, 0.0f}); });
  EXPECT_GT(circling.value_or(2 * still), still) << "alive all along counts as longer";
}

TEST(ArenaFight, TheRevivalButtonAndItsVideoBringTheGameBack) {
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed}};
  game.services().adNetwork().Initialize("arena", static_cast<std::uint8_t>(engine::AdType::RewardedVideo));
  game.Load();
  StartRun(game);
  game.RunFor(2.0);  // the network is up and the health component's video has loaded
  ASSERT_TRUE(game.services().adNetwork().IsLoaded(engine::AdType::RewardedVideo));
  Health().TakeDamage(1000.0f);
  ASSERT_TRUE(Dead(game));

  game.ClickAt(game.ScreenCentreOf(game.Object("ReviveButton")));
  auto* movement = engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerController>();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(game.Object("DeathPanel").activeInHierarchy());
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(Health().playerHealth, 100.0f);
  engine::SimulatedAdNetwork& ads = game.services().adNetwork();
  for (int frame = 0; frame < 60 && !ads.onScreen().has_value(); ++frame) game.Step();
  ASSERT_TRUE(ads.onScreen().has_value()) << "the video plays";

  // The video ends and revives once more; meanwhile the game goes on.
  Health().TakeDamage(30.0f);
  game.RunFor(ads.onScreen()->secondsLeft + 1.0);
  EXPECT_FALSE(ads.onScreen().has_value());
  EXPECT_EQ(Health().playerHealth, 100.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(movement->enabled());
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(ArenaFight, KillsRaiseTheCountAndTheRecordWhichTheNextRunKeeps) {
  test_support::TemporaryFolder saves;
  int firstRun = 0;
  {
    test_support::GameScenario game{{.seed = kSeed, .dataFolder = saves.path()}};
    game.Load();
    StartUnarmedRun(game);
    firstRun = KillEveryMonster();
    ASSERT_GT(firstRun, 0) << "the first wave is out";
    game.RunFor(1.0);  // the deaths run their course
    EXPECT_EQ(TextOf(game, "KillText"), std::to_string(firstRun));
    EXPECT_EQ(TextOf(game, "RecordText"), std::to_string(firstRun));
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Ai").empty());
  }
  test_support::ConsoleLines console;
  test_support::GameScenario game{{.seed = kSeed, .dataFolder = saves.path()}};
  game.Load();
  StartUnarmedRun(game);
  const int secondRun = KillEveryMonster();
  game.RunFor(1.0);
  EXPECT_EQ(TextOf(game, "KillText"), std::to_string(secondRun));
  EXPECT_EQ(TextOf(game, "RecordText"), std::to_string(firstRun + secondRun));
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

// Each shipped monster, alone, walks up to a player standing still, touches it and hurts it.
class ArenaContact : public ::testing::TestWithParam<const char*> {};

TEST_P(ArenaContact, AMonsterChasingAStillPlayerTouchesAndHurtsIt) {
  test_support::GameScenario game{{.seed = kSeed}};
  game.Load();
  StartUnarmedRun(game);
  // Only the monster under test: the spawner stops and its first wave goes.
  game.Object("MonstersSpawnSystem").GetComponent<game::MonstersSpawnSystem>()->SetEnabled(false);
  for (engine::GameObject* monster : engine::GameObject::FindGameObjectsWithTag("Ai")) engine::Destroy(monster);
  game.RunFor(0.5);
  ASSERT_EQ(Health().playerHealth, 100.0f);

  engine::GameObject& terrain = game.Object("Terrain");
  const engine::Vector3 player = engine::GameObject::FindWithTag("Player")->transform().position();
  engine::Vector3 start = player + engine::Vector3{10.0f, 0.0f, -6.0f};
  start.y = terrain.GetComponent<engine::Terrain>()->SampleHeight(start) + terrain.transform().position().y;
  engine::Instantiate(game.world().Template(std::string("Prefabs/") + GetParam()), start,
                      engine::Quaternion::identity(), &terrain.transform());
  const std::optional<double> hurt = [&]() -> std::optional<double> {
    for (int frame = 1; frame <= 60 * 20; ++frame) {
      game.Step();
      if (Health().playerHealth < 100.0f) return frame / 60.0;
    }
    return std::nullopt;
  }();
  EXPECT_TRUE(hurt.has_value()) << GetParam() << " never touched the player";
}

INSTANTIATE_TEST_SUITE_P(ShippedMonsters, ArenaContact,
                         ::testing::Values("MonsterSmall", "MonsterMedium", "MonsterBig"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ArenaFight, EndingTheGameMidFightLogsNothing) {
  test_support::ConsoleLines console;
  {
    test_support::GameScenario game{{.seed = kSeed}};
    game.Load();
    StartRun(game);
    game.RunFor(3.0);
  }
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
