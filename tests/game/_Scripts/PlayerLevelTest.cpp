// The player's experience: ten per drop, the level thresholds with their bound events and the
// displays, nothing after the last level, and experience drops drawn in once each.
#include "_Scripts/PlayerLevel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using engine::Vector3;
using game::PlayerLevel;

// Two levels of REQUIRED and 20; each level-up adds a drop to the counter's score through its binding.
std::string Scene(int required) {
  // The counter is itself a PlayerLevel. Its threshold of 1000 lies far above the few tens that
  // the bindings add, so it only collects score and does not level up during a test.
  std::string scene = R"({"objects": [
    {"id": 1, "name": "Counter", "components": [{"id": 2, "type": "PlayerLevel",
        "fields": {"levels": [{"levelName": "counting", "requiredScore": 1000}]}}]},
    {"id": 3, "name": "Player", "tag": "Player", "components": [{"id": 4, "type": "Slider"},
        {"id": 5, "type": "Text"}, {"id": 6, "type": "Text"}, {"id": 7, "type": "AudioSource"},
        {"id": 8, "type": "PlayerLevel", "fields": {"playerLevelSlider": {"ref": 4},
            "playerLevelText": {"ref": 5}, "playerScoreText": {"ref": 6}, "levelUpSound": {"ref": 7},
            "levels": [
              {"levelName": "first", "requiredScore": REQUIRED,
               "onLevelUp": [{"target": 2, "operation": "AddScore", "arg": 0}]},
              {"levelName": "second", "requiredScore": 20,
               "onLevelUp": [{"target": 2, "operation": "AddScore", "arg": 0}]}]}}]}]})";
  // Swaps the eight letters of the placeholder for the number. The search is case-sensitive, so
  // the "requiredScore" keys are not hit; if the placeholder were removed, find would return npos
  // and replace would throw.
  scene.replace(scene.find("REQUIRED"), 8, std::to_string(required));
  return scene;
}

// Nothing is loaded until Start runs, so each test calls it first: on an empty map the accessors
// would insert an empty Ref and dereference it.
class PlayerLevelTest : public gametest::GameSceneTest {
 protected:
  void Start(int required) {
    objects = Load(Scene(required));
    Frame();
  }
  PlayerLevel& Level() { return *objects["Player"]->GetComponent<PlayerLevel>(); }
  // Each level-up event adds one drop of ten to the counter, so a counter score of 20 means two
  // level-ups.
  int LevelUps() { return objects["Counter"]->GetComponent<PlayerLevel>()->playerScore / 10; }
  float Bar() { return objects["Player"]->GetComponent<engine::Slider>()->value(); }
  std::string LevelText() { return objects["Player"]->GetComponents<engine::Text>()[0]->text(); }
  std::string ScoreText() { return objects["Player"]->GetComponents<engine::Text>()[1]->text(); }

  engine::GameObject& Drop(Vector3 at, const std::string& tag = "score") {
    engine::GameObject& drop = engine::GameObject::Create("Drop");
    drop.SetTag(tag);
    drop.AddComponent<engine::BoxCollider>();
    drop.transform().SetPosition(at);
    return drop;
  }
  void Touch(engine::GameObject& drop) { Level().OnTriggerEnter(*drop.GetComponent<engine::BoxCollider>()); }

  engine::PhysicsWorld physics{world};
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(PlayerLevelTest, TheThirdDropOfTwentyFiveLevelsUpAndTheRestIsDropped) {
  Start(25);
  EXPECT_EQ(LevelText(), "1");
  EXPECT_EQ(Bar(), 0.0f);
  Level().AddScore(1000);
  // The argument has no effect on the amount: 1000 and 0 add ten each, giving 20 of 25 and a bar
  // at 0.8.
  Level().AddScore(0);
  EXPECT_EQ(Level().playerScore, 20);
  EXPECT_FLOAT_EQ(Bar(), 0.8f);
  EXPECT_EQ(Level().currentLevel, 0);
  EXPECT_EQ(LevelUps(), 0);

  // 30 passes the threshold of 25. The surplus 5 is not carried over, so the level score restarts
  // at 0 while the total stays at 30.
  Level().AddScore(0);
  EXPECT_EQ(LevelUps(), 1);
  EXPECT_EQ(Level().currentLevel, 1);
  EXPECT_EQ(Level().playerScore, 30);
  EXPECT_EQ(Level().levelScore(), 0);
  EXPECT_EQ(Level().scoreToNext(), 20);
  EXPECT_EQ(LevelText(), "2");
  EXPECT_EQ(ScoreText(), "30");
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(PlayerLevelTest, ANothingThresholdShowsAFullBarAndEveryDropLevelsUp) {
  Start(0);
  // 0 of 0 has no ratio, and the bar is expected full. After the level-up it shows 0 of 20.
  EXPECT_EQ(Bar(), 1.0f);
  Level().AddScore(0);
  EXPECT_EQ(Level().currentLevel, 1);
  EXPECT_EQ(LevelUps(), 1);
  EXPECT_EQ(Bar(), 0.0f);
}

TEST_F(PlayerLevelTest, AfterTheLastLevelDropsAddNothing) {
  Start(10);
  // The first drop meets the threshold of 10, and the next two meet the 20 of the second level.
  // currentLevel then equals the number of levels, and the text shows one more than it.
  for (int drop = 0; drop < 3; ++drop) Level().AddScore(0);
  ASSERT_EQ(Level().currentLevel, 2);
  ASSERT_EQ(Level().playerScore, 30);
  Level().AddScore(0);
  EXPECT_EQ(Level().playerScore, 30);
  EXPECT_EQ(LevelUps(), 2);
  EXPECT_EQ(LevelText(), "3");

  // Still drawn in and destroyed.
  engine::Ref<engine::GameObject> drop = &Drop({1, 0, 0});
  Touch(*drop);
  Run(1.0);
  EXPECT_FALSE(drop);
  EXPECT_EQ(Level().playerScore, 30);
}

TEST_F(PlayerLevelTest, DropsAreDrawnInTogetherAndCountedOnce) {
  Start(100);
  engine::GameObject& near = Drop({1, 0, 0});
  engine::GameObject& far = Drop({0, 0, 4});
  engine::Ref<engine::GameObject> nearRef = &near;
  engine::Ref<engine::GameObject> farRef = &far;
  Touch(near);
  Touch(far);
  Touch(near);  // re-entering, or a second collider of the player
  // In 0.2 s the pull covers one unit: the near drop arrives and is destroyed, while the far one
  // moves from 4 to 3.
  Frame(0.2);
  EXPECT_NEAR(far.transform().position().z, 3.0f, 1e-4f);
  EXPECT_FALSE(nearRef);
  // 10 and not 20, although the near drop was touched twice.
  EXPECT_EQ(Level().playerScore, 10);
  Run(1.0);
  EXPECT_FALSE(farRef);
  EXPECT_EQ(Level().playerScore, 20);
}

TEST_F(PlayerLevelTest, ADropOnItsWayOutIsNotListed) {
  Start(100);
  engine::GameObject& drop = Drop({1, 0, 0});
  // Destruction is deferred, so the drop and its collider can still be touched in this frame. It
  // must not be taken up, or a vanishing object would give score.
  engine::Destroy(&drop);
  Touch(drop);
  Run(1.0);
  EXPECT_EQ(Level().playerScore, 0);
}

TEST_F(PlayerLevelTest, DropsStandStillWhileTimeStands) {
  Start(100);
  engine::GameObject& drop = Drop({3, 0, 0});
  engine::GameObject& other = Drop({0, 0, 3}, "hp");
  Touch(drop);
  Touch(other);
  VorlenSDK::Time()->SetScale(0.0f);
  Run(2.0);
  EXPECT_EQ(drop.transform().position().x, 3.0f);
  VorlenSDK::Time()->SetScale(1.0f);
  // With time running again, 3 units take about 0.6 s. The "hp" drop stays put, as this component
  // ignores its tag.
  Run(1.0);
  EXPECT_EQ(Level().playerScore, 10);
  EXPECT_EQ(other.transform().position().z, 3.0f);
}

}  // namespace
