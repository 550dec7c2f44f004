// The axe: a flight that keeps its throw direction through the spin, its age, and its one
// contact, as the knife's but for thirty.
#include "_Scripts/Axe.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "engine/core/Time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using AxeTest = gametest::ProjectileScene;

float Gap(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

TEST_F(AxeTest, KeepsItsThrowDirectionWhileSpinningAboutItsRightAxisUntilOlderThanFiveSeconds) {
  engine::Ref<engine::GameObject> axe = Projectile("Axe", {0, 1, 0}, Quaternion::LookRotation(Vector3::right()));
  const Vector3 right = axe->transform().right();
  // An eighth of a second spins the axe by 45 degrees.
  for (int frame = 1; frame <= 8; ++frame) {
    Frame(0.125);
    EXPECT_NEAR(Gap(axe->transform().position(), {1.25f * static_cast<float>(frame), 1, 0}), 0.0f, 1e-4f) << frame;
    EXPECT_NEAR(Gap(axe->transform().right(), right), 0.0f, 1e-4f);
    const float spun = 45.0f * static_cast<float>(frame);
    EXPECT_NEAR(Vector3::Angle(axe->transform().forward(), Vector3::right()), spun <= 180 ? spun : 360 - spun, 0.05f);
  }

  engine::Time::SetTimeScale(0);
  const Vector3 held = axe->transform().position();
  Run(20);
  ASSERT_TRUE(axe) << "no age while the game stands";
  EXPECT_EQ(axe->transform().position(), held);
  engine::Time::SetTimeScale(1);

  Run(4.125);  // exactly five seconds old
  ASSERT_TRUE(axe);
  Frame(0.125);
  EXPECT_FALSE(axe);
}

TEST_F(AxeTest, StopsAtTheFirstThingItTouchesAndHurtsOnlyAMonsterByThirty) {
  struct Case {
    const char* name;
    float health;  // of the monster in its way, or 0 for a wall
    bool dying;
  };
  const Case cases[] = {{"wall", 0, false}, {"monster of 30.5", 30.5f, false}, {"monster of 30", 30, true}};
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = "First" + std::to_string(++round);
    const Vector3 ahead{10.0f * static_cast<float>(round), 0, 2};
    engine::Ref<game::AiSystems> monster;
    if (c.health > 0) {
      monster = Monster(first, ahead, c.health);
    } else {
      Wall(first, ahead);
    }
    const std::string behind = "Behind" + std::to_string(round);
    Monster(behind, ahead + Vector3{0, 0, 1.5f}, 100);
    Steps(1);
    engine::Ref<engine::GameObject> axe = Projectile("Axe", ahead - Vector3{0, 0, 2});
    Steps(30);
    EXPECT_FALSE(axe);
    EXPECT_EQ(Hits(first), c.health > 0 ? 1 : 0);
    if (c.health > 0) {
      ASSERT_TRUE(monster);
      EXPECT_EQ(Dying(*monster), c.dying);
    }
    EXPECT_EQ(Hits(behind), 0) << "nothing past the first contact";
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
