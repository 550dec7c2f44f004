// The monster: its contact attack and cooldown, damage and the timed death with its kill and
// drop, the chase over the navigation mesh and the recovery onto it, and its colours under the
// hit flash and the freeze tint.
#include "_Scripts/AiSystems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "PlayerScene.h"
#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/LeaderControl.h"
#include "_Scripts/PlayerHP.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/services/Services.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/terrain/Terrain.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using engine::Color;
using engine::Vector3;
using game::AiSystems;

// A 40 x 40 arena whose corner is the origin, with an unclimbable 3-unit plateau over x and z
// from 28 to 36.
constexpr Vector3 kPlateau{32, 3, 32};

// Distance over the ground only, so that differences in height do not count.
float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Sets up what a monster needs around it: physics, navigation over a baked terrain, simulated
// advertising, and templates for its drop and death effect. Tests add a player with LoadPlayer and
// monsters with Monster, then let game time pass with Frame and Run. Contacts are not left to the
// physics: Touch hands one straight to the monster, so a test decides the exact moment of each.
class AiSystemsTest : public gametest::GameSceneTest {
 protected:
  // SetAdvertising returns the service it replaces, which the destructor puts back. The member
  // order matters: ads is declared before previousAds, so it is built by the time its address is
  // handed over.
  AiSystemsTest() : previousAds(engine::Services::SetAdvertising(&ads)) {
    std::filesystem::create_directory(project.path() / "Test");
    std::ofstream(project.path() / "Test/Drop.json") << R"({"objects": [{"id": 1, "name": "Drop", "components": []}]})";
    std::ofstream(project.path() / "Test/FX.json") << R"({"objects": [{"id": 1, "name": "FX", "components": []}]})";
    auto data = std::make_shared<engine::TerrainData>();
    // With 41 samples over 40 units a sample index equals its coordinate, and a height of 0.6 of
    // the full 5 gives the plateau its 3 units.
    data->SetSize({40, 5, 40});
    constexpr int n = 41;
    std::vector<float> heights;
    for (int z = 0; z < n; ++z) {
      for (int x = 0; x < n; ++x) heights.push_back(x >= 28 && x <= 36 && z >= 28 && z <= 36 ? 0.6f : 0.0f);
    }
    data->SetHeights(engine::Heightmap::Make(n, heights));
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.AddComponent<engine::Terrain>().SetTerrainData(data);
    // Built last, once the terrain has its heights, so that the mesh reflects the plateau.
    ground.AddComponent<engine::NavMeshSurface>().BuildNavMesh();
  }

  void LoadPlayer(Vector3 at) {
    auto loaded = Load(gametest::kPlayerScene);
    player = loaded["Player"];
    // A body for the monsters to touch.
    player->AddComponent<engine::BoxCollider>();
    player->transform().SetPosition(at);
  }

  // A monster of 100 health that deals 10 per second of contact; `name` names its object.
  engine::Ref<AiSystems> Monster(const std::string& name, Vector3 at) {
    // The second renderer sits on an inactive child, so the colour test can see whether tints and
    // flashes reach hidden parts too.
    std::string scene = R"({"objects": [
        {"id": 1, "name": "NAME", "tag": "Ai", "components": [
            {"id": 2, "type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/Rock"}]}},
            {"id": 3, "type": "NavMeshAgent"}, {"id": 4, "type": "AudioSource"},
            {"id": 5, "type": "AiSystems", "fields": {"audioSource": {"ref": 4},
                "dropItem": {"template": "Test/Drop"}, "deadFX": {"template": "Test/FX"}}}]},
        {"id": 6, "name": "Hidden part", "parent": 1, "active": false, "components": [
            {"id": 7, "type": "MeshRenderer", "fields": {"materials": [{"asset": "Materials/Player"}]}}]}]})";
    // The search is case-sensitive and skips the lower-case keys, so the four letters replaced are
    // the placeholder in the first object's name.
    scene.replace(scene.find("NAME"), 4, name);
    auto loaded = Load(scene);
    loaded[name]->transform().SetPosition(at);
    return loaded[name]->GetComponent<AiSystems>();
  }

  // Needs LoadPlayer first, as the contact is made with the player's collider.
  void Touch(AiSystems& monster) {
    engine::Collision contact(*player->GetComponent<engine::Collider>(), nullptr, {}, {});
    monster.OnCollisionStay(contact);
  }
  float Health() { return player->GetComponent<game::PlayerHP>()->playerHealth; }
  std::vector<std::string> Errors() { return console.Of(engine::LogType::Error); }

  // Runs before the members are destroyed, so the global service never points at a dead ads
  // object.
  ~AiSystemsTest() override { engine::Services::SetAdvertising(previousAds); }

  engine::PhysicsWorld physics{world};
  engine::NavigationWorld navigation{world};
  engine::SimulatedAdNetwork ads{world, {}};
  engine::IAdvertising* previousAds;
  engine::Ref<engine::GameObject> player;
};

// Each hit takes 10 and each cooldown lasts one second. The first monster strikes at t = 1 and 2,
// the second at 1.5 and 2.5, so touching with both every half second costs one hit each time. A
// shared cooldown would swallow the second monster's hits.
TEST_F(AiSystemsTest, ContactHurtsThePlayerOncePerCooldownForEachMonsterOnItsOwn) {
  LoadPlayer({20, 0, 20});
  engine::Ref<AiSystems> first = Monster("First", {19, 0, 20});
  engine::Ref<AiSystems> second = Monster("Second", {21, 0, 20});
  Frame(0.25);
  const auto touchBoth = [&] {
    Touch(*first);
    Touch(*second);
  };
  touchBoth();
  EXPECT_EQ(Health(), 100.0f) << "no attack before one cooldown of game time";
  Run(0.75);  // t = 1
  Touch(*first);
  Touch(*first);
  EXPECT_EQ(Health(), 90.0f) << "one hit per cooldown";
  Run(0.5);  // t = 1.5
  touchBoth();
  EXPECT_EQ(Health(), 80.0f) << "the second monster's cooldown is its own";
  Run(0.5);  // t = 2
  touchBoth();
  EXPECT_EQ(Health(), 70.0f);
  Run(0.5);  // t = 2.5
  touchBoth();
  EXPECT_EQ(Health(), 60.0f);

  // Only the player counts.
  engine::GameObject& rock = engine::GameObject::Create("Rock");
  engine::Collision withRock(rock.AddComponent<engine::BoxCollider>(), nullptr, {}, {});
  // Long enough for the first monster's cooldown to run out, so only the collider being a rock can
  // explain the missing damage.
  Run(2.0);
  first->OnCollisionStay(withRock);
  EXPECT_EQ(Health(), 60.0f);
}

// Two hits leave 20 of the 100 health, and the third kills. Tag, kill count and stopped agent
// change within that call, while the drop, the effect and the removal wait for the timer.
TEST_F(AiSystemsTest, TheThirdHitOfFortyKillsCountingAtOnceAndDroppingLater) {
  LoadPlayer({20, 0, 20});
  engine::Ref<AiSystems> monster = Monster("Monster", {10, 0, 10});
  Frame();
  monster->TakeDamage(40);
  monster->TakeDamage(40);
  EXPECT_EQ(monster->gameObject().tag(), "Ai");
  EXPECT_FALSE(VorlenSDK::Prefs()->HasKey("recordKill"));

  monster->TakeDamage(40);
  EXPECT_EQ(monster->gameObject().tag(), "Untagged") << "no weapon hurts a dying monster";
  EXPECT_EQ(VorlenSDK::Prefs()->GetInt("recordKill", 0), 1) << "the kill is counted at once";
  EXPECT_TRUE(monster->GetComponent<engine::NavMeshAgent>()->isStopped());

  Run(0.5);
  EXPECT_EQ(engine::GameObject::Find("Drop(Clone)"), nullptr);
  EXPECT_TRUE(monster);
  // Read while the monster still exists. Its agent is stopped, so the drop must land on exactly
  // this spot.
  const Vector3 at = monster->transform().position();
  Run(0.25);
  engine::GameObject* drop = engine::GameObject::Find("Drop(Clone)");
  ASSERT_NE(drop, nullptr) << "dropped 0.7 s after the killing hit";
  EXPECT_EQ(Flat(drop->transform().position(), at), 0.0f);
  EXPECT_NE(engine::GameObject::Find("FX(Clone)"), nullptr);
  EXPECT_FALSE(monster) << "the monster is gone";
  // The end of the timed death must not count the kill a second time.
  EXPECT_EQ(VorlenSDK::Prefs()->GetInt("recordKill", 0), 1);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(AiSystemsTest, AMonsterOffTheMeshIsPutBackWithinTwentyUnitsAtItsNextRefresh) {
  LoadPlayer({20, 0, 20});
  struct Case {
    float x;
    bool recovered;
  };
  // The arena begins at x = 0, so -15 is within the 20 units of reach and -25 is outside it.
  for (const Case& c : {Case{-15, true}, Case{-25, false}}) {
    SCOPED_TRACE(c.x);
    engine::Ref<AiSystems> monster = Monster("Lost", {c.x, 0, 20});
    Frame(0.25);
    EXPECT_EQ(monster->transform().position().x, c.x) << "nothing before the first refresh";
    Frame(0.25);
    const float x = monster->transform().position().x;
    if (c.recovered) {
      EXPECT_GE(x, -0.1f);
      EXPECT_LT(x, 1.5f);
      EXPECT_TRUE(monster->GetComponent<engine::NavMeshAgent>()->isOnNavMesh());
    } else {
      EXPECT_EQ(x, c.x);
    }
    engine::Destroy(&monster->gameObject());
    Frame();
  }
}

TEST_F(AiSystemsTest, AMonsterChasesThePlayerAndFollowsAPartialPathToAnUnreachableOne) {
  struct Case {
    Vector3 player;
    float within;
  };
  // The plateau starts at 28, so its near corner is about 5.7 units from the player at (32, 32). A
  // limit of 8 therefore accepts a monster waiting at the foot, and the height check below proves
  // that it did not climb.
  for (const Case& c : {Case{{20, 0, 5}, 2.6f}, Case{kPlateau, 8.0f}}) {
    SCOPED_TRACE(c.player.y);
    LoadPlayer(c.player);
    engine::Ref<AiSystems> monster = Monster("Chaser", {5, 0, 5});
    Run(15);
    EXPECT_LT(Flat(monster->transform().position(), c.player), c.within);
    EXPECT_NEAR(monster->transform().position().y, 0.0f, 0.3f);
    engine::Destroy(&monster->gameObject());
    // Removed so that the next round's monster has only the newly loaded player to chase.
    engine::Destroy(player.get());
    Frame();
  }
}

TEST_F(AiSystemsTest, TheHitFlashEndsOnTheMonstersOwnColourOrOnTheFreezeTint) {
  LoadPlayer({20, 0, 20});
  engine::Ref<AiSystems> monster = Monster("Monster", {10, 0, 10});
  // Tinted before its first frame, as a monster spawned during a freeze.
  monster->SetTint(Color::blue());
  Frame();
  const auto colours = [&] {
    std::vector<Color> shown;
    // True includes inactive children, which brings in the hidden part's material after the
    // monster's own.
    for (engine::MeshRenderer* renderer : monster->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      for (const auto& material : renderer->materials()) shown.push_back(material->color());
    }
    return shown;
  };
  const std::vector<Color> blue{Color::blue(), Color::blue()};
  const std::vector<Color> red{Color::red(), Color::red()};
  const std::vector<Color> own{Color(0.5f, 0.5f, 0.52f, 1), engine::Resources::Load<engine::Material>("Materials/Player")->color()};
  EXPECT_EQ(colours(), blue);

  monster->TakeDamage(1);
  EXPECT_EQ(colours(), red) << "every material flashes, the inactive part's too";
  Frame(0.125);
  EXPECT_EQ(colours(), blue) << "the flash ends on the tint";

  monster->TakeDamage(1);
  // The tint is lifted while the materials are red, so the flash has to end on the colours valid
  // at its end, not on those it began with.
  monster->SetTint(std::nullopt);
  Frame(0.125);
  EXPECT_EQ(colours(), own) << "released during a flash: its own colours, never red or blue";

  monster->TakeDamage(1);
  Frame(0.05);
  // This hit lands 0.05 s into the first flash, while red is showing. Taking the shown colour as
  // the one to restore would leave the monster red for good.
  monster->TakeDamage(1);
  Frame(0.125);
  EXPECT_EQ(colours(), own) << "overlapping flashes end on its own colours";
}

TEST_F(AiSystemsTest, WithoutAPlayerTheMonsterLogsOnceAndStandsStill) {
  engine::Ref<AiSystems> monster = Monster("Alone", {10, 0, 10});
  Run(3);
  EXPECT_EQ(Errors().size(), 1u);
  // Stops the test here if nothing was logged, because the next line reads the first error.
  ASSERT_FALSE(Errors().empty());
  EXPECT_NE(Errors()[0].find("\"Player\""), std::string::npos);
  EXPECT_EQ(Flat(monster->transform().position(), {10, 0, 10}), 0.0f);
  // Damage and another second of life must not repeat the error; 10 of 100 health is far from a
  // kill.
  monster->TakeDamage(10);
  Run(1);
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
