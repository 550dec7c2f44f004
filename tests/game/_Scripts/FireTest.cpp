// The fire zone: ten damage to each monster for every physics step it stays inside, and nothing
// to anything else.
#include "_Scripts/Fire.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "engine/core/Time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using FireTest = gametest::ProjectileScene;

// Places a fire zone over a monster and counts its hits after each physics step. The first test
// runs up to the exact step that uses up 500 health and then beyond it; the second checks that
// hits stop while time stands still and once the monster is outside.
TEST_F(FireTest, AMonsterStayingFiftyStepsTakesFiveHundredAndADyingOneNoMore) {
  engine::Ref<game::AiSystems> monster = Monster("Monster", {0, 0, 0}, 500);
  Wall("Rock", {0.5f, 0, 0});
  // Has the monsters' tag but is made as a plain wall, so the error check at the end also covers a
  // tagged thing that cannot be hurt.
  Wall("Stray", {-0.5f, 0, 0}, "Ai");
  Projectile("Fire", {0, 0, 0}, Quaternion::identity(), nlohmann::json::object(), 1.5f);
  int steps = 0;
  while (Hits("Monster") < 49 && steps < 100) {
    const long before = Hits("Monster");
    Steps(1);
    ++steps;
    if (Hits("Monster") > 0) {
      EXPECT_EQ(Hits("Monster"), before + 1) << "one hit a step";
    }
  }
  ASSERT_EQ(Hits("Monster"), 49);
  EXPECT_FALSE(Dying(*monster)) << "490 of 500";
  Steps(1);
  EXPECT_TRUE(Dying(*monster)) << "the fiftieth step's ten";
  Steps(20);
  EXPECT_EQ(Hits("Monster"), 50) << "a dying monster is no longer \"Ai\"";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(FireTest, HurtsOnlyWhileTheMonsterIsInsideAndTheGameRuns) {
  engine::Ref<game::AiSystems> monster = Monster("Monster", {0, 0, 0}, 1000);
  Projectile("Fire", {0, 0, 0}, Quaternion::identity(), nlohmann::json::object(), 1.5f);
  Steps(11);
  const long inside = Hits("Monster");
  EXPECT_EQ(inside, 10) << "every step after the entry";

  engine::Time::SetTimeScale(0);
  Steps(10);
  EXPECT_EQ(Hits("Monster"), inside);
  engine::Time::SetTimeScale(1);

  // Time runs again before the move, so the unchanged count comes from the distance and not from
  // the pause.
  monster->transform().SetPosition({5, 0, 0});
  Steps(10);
  EXPECT_EQ(Hits("Monster"), inside);
}

}  // namespace
