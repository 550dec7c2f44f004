// An object that removes itself: present until its time of scaled time has passed, then gone.

#include <gtest/gtest.h>

#include <string>

#include "GameSceneTest.h"
#include "engine/core/Time.h"

namespace gametest {
namespace {

struct Lifetime {
  const char* name;
  const char* fields;  // the component's fields as the data gives them
  double alive;        // still there after this many seconds
  double gone;         // removed by then
};

class DestroyObjTest : public GameSceneTest, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(DestroyObjTest, RemovesItsObjectOnceItsTimeHasPassed) {
  std::string scene = R"({"objects": [{"id": 1, "name": "Effect", "components": [{"type": "DestroyObj")";
  scene.append(GetParam().fields).append("}]}]}");
  engine::Ref<engine::GameObject> effect = Load(scene)["Effect"];
  Run(GetParam().alive);
  EXPECT_TRUE(effect);
  Run(GetParam().gone - GetParam().alive);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Times, DestroyObjTest,
                         ::testing::Values(Lifetime{"ThreeSecondsByDefault", "", 2.75, 3.25},
                                           Lifetime{"AsTheDataSays", R"(, "fields": {"destroyTime": 0.5})", 0.25, 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

class DestroyObjPauseTest : public GameSceneTest {};

TEST_F(DestroyObjPauseTest, WaitsWhileTheGameStandsStill) {
  engine::Ref<engine::GameObject> effect =
      Load(R"({"objects": [{"id": 1, "name": "Effect", "components": [{"type": "DestroyObj",
          "fields": {"destroyTime": 1}}]}]})")["Effect"];
  Run(0.5);
  engine::Time::SetTimeScale(0.0f);
  Run(5.0);
  EXPECT_TRUE(effect) << "paused time does not count";
  engine::Time::SetTimeScale(1.0f);
  Run(0.75);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace gametest
