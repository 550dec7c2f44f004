/*
 * Plays the first map twice from one seed and compares the state hashes, so any difference between
 * the runs fails the test.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "HeadlessRunner.h"
#include "bot/StateHash.h"
#include "engine/core/World.h"
#include "support/GameScenario.h"

namespace {

std::uint64_t RunFirstMap(std::uint64_t seed) {
  test_support::GameScenario game({.seed = seed});
  game.Load();
  game.DeclineStartOffer();
  const auto summary = arena::RunHeadless(game.world(), 10.0);
  // 10 seconds in 600 frames means 60 frames a second.
  EXPECT_EQ(summary.frames, 600);
  return arena::StateHash::Of(game.world()).value();
}

}  // namespace

TEST(DeterminismTest, TheFirstMapGivesTheSameTransformsAfterSixHundredFramesWithTheSameSeed) {
  const std::uint64_t first = RunFirstMap(1234);
  EXPECT_EQ(RunFirstMap(1234), first);
}
