// The knife: its straight flight and age, and its one contact: a monster hurt, anything else
// untouched, the knife gone either way.
#include "_Scripts/Knife.h"

#include <gtest/gtest.h>

#include "ProjectileScene.h"
#include "engine/core/Time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using KnifeTest = gametest::ProjectileScene;

TEST_F(KnifeTest, FliesAlongItsOwnForwardUntilOlderThanFiveSecondsAndWaitsAtTimeScaleZero) {
  engine::Ref<engine::GameObject> knife = Projectile("Knife", {0, 1, 0}, Quaternion::LookRotation(Vector3::right()));
  Frame(0.25);  // starts, and makes its first move
  EXPECT_NEAR(Vector3::Distance(knife->transform().position(), {2.5f, 1, 0}), 0.0f, 1e-4f);

  // Twenty seconds of frames are four times the knife's life, so an age counted in unscaled time
  // would remove it here.
  engine::Time::SetTimeScale(0);
  Run(20);
  EXPECT_TRUE(knife) << "no age while the game stands";
  EXPECT_NEAR(knife->transform().position().x, 2.5f, 1e-4f);
  engine::Time::SetTimeScale(1);

  // The knife flies 10 units a second: 2.5 from the first frame plus 5 x 10 gives 52.5. The frame
  // it started in adds no age, so it is now exactly five seconds old, and only the next quarter
  // second takes it over the limit.
  Run(5);
  ASSERT_TRUE(knife) << "exactly five seconds old: it stays";
  EXPECT_NEAR(Vector3::Distance(knife->transform().position(), {52.5f, 1, 0}), 0.0f, 1e-3f);
  Frame(0.25);
  EXPECT_FALSE(knife);
}

TEST_F(KnifeTest, StopsAtTheFirstThingItTouchesAndHurtsOnlyAMonster) {
  enum class Kind { Wall, AiWithoutMonster, Monster, UntaggedMonster };
  struct Case {
    const char* name;
    Kind first;    // what lies in its way
    float health;  // of a monster there
    long hits;
    bool dying;
  };
  // Damage needs both the "Ai" tag and a monster, so one case lacks the monster and another lacks
  // the tag. The healths 10 and 10.5 pin the default damage from both sides: it kills the first
  // and leaves the second alive.
  const Case cases[] = {
      {"wall", Kind::Wall, 0, 0, false},
      {"\"Ai\" without a monster", Kind::AiWithoutMonster, 0, 0, false},
      {"monster", Kind::Monster, 10.5f, 1, false},
      {"monster of ten", Kind::Monster, 10, 1, true},
      {"untagged monster", Kind::UntaggedMonster, 10, 0, false},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string suffix = std::to_string(++round);
    // Nothing is removed between cases, so each gets its own lane, 10 units further along x, where
    // earlier walls and monsters cannot be touched.
    const Vector3 ahead{10.0f * static_cast<float>(round), 0, 2};
    engine::Ref<game::AiSystems> monster;
    if (c.first == Kind::Wall) Wall("Wall" + suffix, ahead);
    if (c.first == Kind::AiWithoutMonster) Wall("Ai" + suffix, ahead, "Ai");
    if (c.first == Kind::Monster || c.first == Kind::UntaggedMonster) monster = Monster("First" + suffix, ahead, c.health);
    if (c.first == Kind::UntaggedMonster) monster->gameObject().SetTag("Untagged");
    engine::Ref<game::AiSystems> behind = Monster("Behind" + suffix, ahead + Vector3{0, 0, 1.5f}, 100);
    Steps(1);
    engine::Ref<engine::GameObject> knife = Projectile("Knife", ahead - Vector3{0, 0, 2});
    // A step is a fiftieth of a second, so 30 steps at speed 10 cover 6 units. The target lies 2
    // ahead of the knife and the second monster 3.5 ahead.
    Steps(30);  // far enough to pass both, had it flown on
    EXPECT_FALSE(knife);
    if (c.first == Kind::Monster || c.first == Kind::UntaggedMonster) {
      // A dying monster must still exist at this point, since the checks below read it through the
      // reference.
      ASSERT_TRUE(monster);
      EXPECT_EQ(Hits(monster->gameObject().name()), c.hits);
      if (c.first == Kind::Monster) {
        EXPECT_EQ(Dying(*monster), c.dying);
      }
    }
    EXPECT_EQ(Hits(behind->gameObject().name()), 0) << "nothing past the first contact";
  }
  // Checked once for all cases: an "Ai" object without a monster must not cause a logged error
  // either.
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(KnifeTest, HurtsEveryMonsterOfItsFirstContactStepButNoDyingOneAfter) {
  engine::Ref<game::AiSystems> left = Monster("Left", {-0.45f, 0, 0}, 10);
  engine::Ref<game::AiSystems> right = Monster("Right", {0.45f, 0, 0}, 10);
  Steps(1);
  // The monsters stand 0.45 to either side of the knife's line, so it meets both in the same step.
  // Removing the knife at the first contact must not lose the second one.
  engine::Ref<engine::GameObject> knife = Projectile("Knife", {0, 0, -1}, Quaternion::identity(), {{"damage", 10}});
  Steps(10);
  EXPECT_FALSE(knife);
  EXPECT_EQ(Hits("Left"), 1);
  EXPECT_EQ(Hits("Right"), 1);
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(Dying(*left) && Dying(*right));

  // This knife starts on the same line while both monsters are dying: it has to stop at them, yet
  // the hit counts stay at one.
  engine::Ref<engine::GameObject> second = Projectile("Knife", {0, 0, -1});
  Steps(10);
  EXPECT_FALSE(second) << "a dying monster still stops a knife";
  EXPECT_EQ(Hits("Left"), 1);
  EXPECT_EQ(Hits("Right"), 1);
}

TEST_F(KnifeTest, SpeedAndDamageComeFromTheTemplate) {
  engine::Ref<game::AiSystems> monster = Monster("Monster", {0, 0, 3}, 25);
  Steps(1);
  // Both values differ from the defaults in a way that shows: 50 a second is 1 unit in one step,
  // and 25 health would survive the default damage. Five more steps would reach z = 6, well past
  // the monster at 3.
  engine::Ref<engine::GameObject> knife = Projectile("Knife", {0, 0, 0}, Quaternion::identity(),
                                                     {{"speed", 50}, {"damage", 25}});
  Steps(1);
  EXPECT_NEAR(knife->transform().position().z, 1.0f, 1e-4f);
  Steps(5);
  EXPECT_TRUE(Dying(*monster));
}

}  // namespace
