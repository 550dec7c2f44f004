// The tooltips show one at a time in turn on the repeated timer, starting with the second.
#include "_Scripts/TooltipRotator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"

namespace {

// Describes a scene with two rotators, whose tips the tests watch as simulated time passes. The
// rotator with three tips starts with the scene; the one with a single tip is loaded inactive, so
// its own test decides when it starts. Shown folds three active flags into one index, so a single
// comparison proves both which tip is up and that the others are down.
constexpr const char* kTooltips = R"({"objects": [
    {"id": 1, "name": "Tip 0"}, {"id": 2, "name": "Tip 1"}, {"id": 3, "name": "Tip 2"},
    {"id": 4, "name": "Rotator", "components": [{"id": 5, "type": "TooltipRotator",
        "fields": {"tooltips": [{"ref": 1}, {"ref": 2}, {"ref": 3}], "rotationInterval": 5}}]},
    {"id": 6, "name": "Lone tip"},
    {"id": 7, "name": "Lone rotator", "active": false, "components": [{"id": 8, "type": "TooltipRotator",
        "fields": {"tooltips": [{"ref": 6}]}}]}]})";

class TooltipRotatorTest : public gametest::GameSceneTest {
 protected:
  TooltipRotatorTest() { objects = Load(kTooltips); }

  // The index of the one tip shown, -1 when not exactly one is.
  int Shown() {
    int shown = -1;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      // The comma joins both updates under the if, so the count rises only for an active tip.
      if (objects["Tip " + std::to_string(i)]->activeSelf()) shown = i, ++count;
    }
    return count == 1 ? shown : -1;
  }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(TooltipRotatorTest, ThreeTipsTakeTurnsEveryIntervalFromTheSecond) {
  Frame(0.25);
  EXPECT_EQ(Shown(), 1);
  const int expected[] = {1, 2, 0, 1, 2};
  for (int step = 1; step < 5; ++step) {
    SCOPED_TRACE(step);
    // The runs of 4.5 and 0.5 add up to the interval of 5 and pin each change to its last half
    // second.
    Run(4.5);
    EXPECT_EQ(Shown(), expected[step - 1]) << "not yet";
    Run(0.5);
    EXPECT_EQ(Shown(), expected[step]);
  }
}

TEST_F(TooltipRotatorTest, ALoneTipStaysShown) {
  objects["Lone rotator"]->SetActive(true);
  Frame();
  EXPECT_TRUE(objects["Lone tip"]->activeSelf());
  // The next tip in turn is the same one, so hiding the old tip after showing the new would fail
  // here.
  Run(12.0);
  EXPECT_TRUE(objects["Lone tip"]->activeSelf());
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
