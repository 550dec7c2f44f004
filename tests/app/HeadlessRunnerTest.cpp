#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Run {
  const char* what;
  double seconds;
  int targetFrameRate;  // -1: none set, so 60
  std::int64_t frames;
};

class HeadlessRunFrames : public ::testing::TestWithParam<Run> {};

TEST_P(HeadlessRunFrames, CoverTheSecondsWithWholeFrames) {
  engine::World world({.assetsDir = ARENA_ASSETS_DIR});
  world.time().targetFrameRate = GetParam().targetFrameRate;
  const arena::RunSummary summary = arena::RunHeadless(world, GetParam().seconds);
  EXPECT_EQ(summary.frames, GetParam().frames);
  EXPECT_EQ(world.time().frameCount, GetParam().frames);
  const int rate = GetParam().targetFrameRate > 0 ? GetParam().targetFrameRate : 60;
  EXPECT_DOUBLE_EQ(summary.simulatedSeconds, static_cast<double>(GetParam().frames) / rate);
}

// The hook a bot gives its input in runs before each frame, told the seconds run before it.
TEST(HeadlessRunHook, RunsBeforeEveryFrameWithTheSecondsSoFar) {
  engine::World world({.assetsDir = ARENA_ASSETS_DIR});
  std::vector<double> calls;
  std::vector<std::int64_t> framesSeen;
  const arena::RunSummary summary = arena::RunHeadless(world, 0.05, [&](double now) {
    calls.push_back(now);
    framesSeen.push_back(world.time().frameCount);
  });
  EXPECT_EQ(summary.frames, 3);
  EXPECT_EQ(calls, (std::vector<double>{0.0, 1.0 / 60, 2.0 / 60}));
  EXPECT_EQ(framesSeen, (std::vector<std::int64_t>{0, 1, 2}));
}

// The long runs are where a sum of steps drifted a frame past the end.
INSTANTIATE_TEST_SUITE_P(Cases, HeadlessRunFrames,
                         ::testing::Values(Run{"OneSecond", 1, -1, 60}, Run{"Half", 0.5, -1, 30},
                                           Run{"OneFrame", 1.0 / 60, -1, 1}, Run{"TenthAtSixty", 0.1, -1, 6},
                                           Run{"PartOfAFrame", 0.01, -1, 1}, Run{"JustOverAFrame", 0.02, -1, 2},
                                           Run{"Fractional", 333.3, -1, 19998}, Run{"Long", 2000, -1, 120000},
                                           Run{"LongAtThirty", 2000, 30, 60000}, Run{"LongAtFifty", 2000, 50, 100000},
                                           Run{"RateZeroMeansSixty", 1, 0, 60}),
                         [](const auto& info) { return std::string(info.param.what); });

// Lowers the frame rate in its first frame.
class RateChanger : public engine::Behaviour {
 public:
  void Update() override { engine::Application::SetTargetFrameRate(30); }
};

TEST(HeadlessRunnerTest, AChangedFrameRateTakesOverForTheRestOfTheRun) {
  engine::World world({.assetsDir = ARENA_ASSETS_DIR});
  engine::GameObject::Create("changer").AddComponent<RateChanger>();
  const arena::RunSummary summary = arena::RunHeadless(world, 1.0);
  // One frame at 60, then 30 frames at 30 to cover the remaining 59/60 s.
  EXPECT_EQ(summary.frames, 31);
  EXPECT_DOUBLE_EQ(summary.simulatedSeconds, 1.0 / 60 + 1.0);
}

}  // namespace
