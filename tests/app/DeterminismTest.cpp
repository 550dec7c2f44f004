#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/GameScenario.h"

namespace {

// FNV-1a over every object's world position and rotation, in scene order.
std::uint64_t HashOfTransforms(engine::World& world) {
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      hash ^= (bits >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;
    }
  };
  world.ForEachObject([&](engine::GameObject& o) {
    const auto p = o.transform().position();
    const auto q = o.transform().rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(v);
  });
  return hash;
}

std::uint64_t RunFirstMap(std::uint64_t seed) {
  test_support::GameScenario game({.seed = seed});
  game.Load();
  const auto summary = arena::RunHeadless(game.world(), 10.0);
  EXPECT_EQ(summary.frames, 600);
  return HashOfTransforms(game.world());
}

}  // namespace

TEST(DeterminismTest, TheFirstMapGivesTheSameTransformsAfterSixHundredFramesWithTheSameSeed) {
  const std::uint64_t first = RunFirstMap(1234);
  EXPECT_EQ(RunFirstMap(1234), first);
}
