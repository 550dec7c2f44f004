// The shipped object templates: each loads and comes to life in a scene with no error logged, a
// monster's agent stops close enough to a still player to touch it, and a death effect goes once
// its burst is over. The layer matrix they rely on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "_Scripts/AiSystems.h"
#include "engine/core/ObjectApi.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;

// Spawns the shipped templates into a scene with a distant player and checks how they live,
// collide and differ. The monsters are listed from smallest to biggest, and the last test depends
// on that order when it compares each with the one before. The fixture supplies physics,
// navigation and a simulated ad network for as long as a test runs.
constexpr const char* kMonsters[] = {"Prefabs/MonsterSmall", "Prefabs/MonsterMedium", "Prefabs/MonsterBig"};
constexpr const char* kOthers[] = {"Prefabs/ExperienceDrop", "Prefabs/HealthDrop", "Prefabs/HealthPack",
                                   "Prefabs/FreezePickup", "Prefabs/DeathEffect", "Prefabs/Boulder",
                                   "Prefabs/Tree", "Prefabs/LeaderRow"};

// The player's capsule radius as the first map authors it.
float PlayerRadius() {
  // A file that cannot be opened reads as empty input, on which the parser throws.
  const auto scene = nlohmann::json::parse(std::ifstream(std::string(ARENA_ASSETS_DIR) + "/Scenes/Arena1.json"));
  for (const auto& object : scene["objects"]) {
    // An object without a tag yields an empty string here and is skipped.
    if (object.value("tag", "") != "Player") continue;
    for (const auto& component : object["components"]) {
      if (component["type"] == "CapsuleCollider") return component["fields"]["radius"].get<float>();
    }
  }
  // Marks the test as failed but lets it go on. A radius of 0 then makes the stopping distance
  // check stricter, not looser.
  ADD_FAILURE() << "no player capsule in Arena1";
  return 0.0f;
}

class TemplatesTest : public GameSceneTest {
 protected:
  TemplatesTest() : previousAds(engine::Services::SetAdvertising(&ads)) {}
  // Runs before the members are destroyed, so the services never keep a pointer to a network that
  // is gone.
  ~TemplatesTest() override { engine::Services::SetAdvertising(previousAds); }

  // A player far from the spawn point, so a monster chases without reaching it in the test.
  void LoadPlayer() {
    // About 70.7 units from the origin, where the tests spawn their objects.
    Load(R"({"objects": [{"id": 1, "name": "Player", "tag": "Player", "position": [50, 0, 50],
        "components": [{"id": 2, "type": "Text"}, {"id": 3, "type": "AudioSource"}, {"id": 4, "type": "Animator"},
            {"type": "PlayerHP", "fields": {"playerHealthText": {"ref": 2}, "hpSound": {"ref": 3},
                "bloodAnimator": {"ref": 4}}}]}]})");
  }

  engine::PhysicsWorld physics{world};
  engine::NavigationWorld navigation{world};
  engine::SimulatedAdNetwork ads{world, {}};
  // Must stay declared after the ad network: members are built in this order, and the initializer
  // of this one registers that network.
  engine::IAdvertising* previousAds;
};

TEST_F(TemplatesTest, EveryTemplateLoadsAndLivesWithNoError) {
  LoadPlayer();
  std::vector<const char*> paths(std::begin(kMonsters), std::end(kMonsters));
  paths.insert(paths.end(), std::begin(kOthers), std::end(kOthers));
  // Copies are not removed and the console is not cleared between templates, so one error shows up
  // again in each later check. The first path reported is the one to look at.
  for (const char* path : paths) {
    engine::GameObject& original = world.Template(path);
    engine::Instantiate(original, {0, 0, 0}, engine::Quaternion::identity());
    Run(0.5);
    EXPECT_THAT(console.Of(engine::LogType::Error), ElementsAre()) << path;
  }
}

TEST_F(TemplatesTest, ADeathEffectGoesOnceItsBurstHasFaded) {
  LoadPlayer();
  // The reference turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> effect =
      &engine::Instantiate(world.Template("Prefabs/DeathEffect"), {0, 0, 0}, engine::Quaternion::identity());
  Run(1.0);
  EXPECT_TRUE(effect) << "the burst is still in the air";
  Run(1.0);
  EXPECT_FALSE(effect);
}

TEST_F(TemplatesTest, PickupsAndMonstersPassThroughEachOtherAndTheWeaponsHaveTheirLayer) {
  const engine::LayerSettings& layers = engine::LayerSettings::ForAssets(ARENA_ASSETS_DIR);
  const int monster = layers.NameToLayer("Monster");
  const int pickup = layers.NameToLayer("Pickup");
  // An unknown name would give a negative number, which must not go on into the layer matrix.
  ASSERT_GE(monster, 0);
  ASSERT_GE(pickup, 0);
  EXPECT_FALSE(layers.Collide(monster, pickup));
  // Asked in both orders, because the answer must not depend on which layer comes first.
  EXPECT_FALSE(layers.Collide(pickup, monster));
  EXPECT_TRUE(layers.Collide(layers.NameToLayer("Player"), pickup)) << "the player still collects";
  EXPECT_TRUE(layers.Collide(layers.NameToLayer("Player"), monster)) << "monsters still touch the player";
  EXPECT_GE(layers.NameToLayer("Projectile"), 0);
  for (const char* path : kMonsters) EXPECT_EQ(world.Template(path).layer(), monster) << path;
  for (const char* path : {"Prefabs/ExperienceDrop", "Prefabs/HealthDrop", "Prefabs/HealthPack", "Prefabs/FreezePickup"}) {
    EXPECT_EQ(world.Template(path).layer(), pickup) << path;
  }
}

TEST_F(TemplatesTest, MonstersDifferAndStopWithinTouchOfThePlayer) {
  LoadPlayer();
  const float playerRadius = PlayerRadius();
  float lastRadius = 0.0f;
  // Starting values that any real monster passes, so the first one has nothing to beat.
  float lastSpeed = 1e9f;
  for (const char* path : kMonsters) {
    engine::GameObject& monster = engine::Instantiate(world.Template(path), {0, 0, 0}, engine::Quaternion::identity());
    Frame();
    EXPECT_TRUE(monster.CompareTag("Ai")) << path;
    ASSERT_NE(monster.GetComponent<game::AiSystems>(), nullptr) << path;
    auto* body = monster.GetComponent<engine::CapsuleCollider>();
    auto* agent = monster.GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(body, nullptr) << path;
    ASSERT_NE(agent, nullptr) << path;
    EXPECT_FALSE(body->isTrigger()) << path;
    // Two capsules touch when their centres are nearer than the sum of their radii. With radii of,
    // say, 0.5 and 0.3, the agent would have to stop closer than 0.8.
    EXPECT_LT(agent->stoppingDistance(), body->radius() + playerRadius) << path << ": stops too far away to touch the player";
    EXPECT_GT(body->radius(), lastRadius) << path << ": listed smallest first";
    EXPECT_LT(agent->speed(), lastSpeed) << path << ": bigger is slower";
    lastRadius = body->radius();
    lastSpeed = agent->speed();
  }
}

}  // namespace
}  // namespace gametest
