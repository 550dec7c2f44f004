// The boomerang: the outbound swing, the turn and the homing return to the player, passing
// through monsters, its removal by other contacts, and its age.
#include "_Scripts/Boomerang.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ProjectileScene.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using BoomerangTest = gametest::ProjectileScene;

// Throws boomerangs and follows them by frames or by physics steps. The first test compares
// positions with formulas for the outbound swing and the return; the others count hits on
// monsters, put boxes in the way and let the boomerang age. The fixture's player is the target of
// the return, and the age test destroys it to cover a flight without one.
TEST_F(BoomerangTest, SwingsOutThenHomesOnThePlayerFromWhereTheSwingLeftIt) {
  struct Case {
    const char* name;
    nlohmann::json fields;
    // Repeats the values in the JSON fields, or the component's defaults in the first case, for
    // use in the formulas below.
    float speed, returnDelay, curveRadius, curveFrequency, forwardDistance;
  };
  const Case cases[] = {
      {"defaults", nlohmann::json::object(), 10, 1, 5, 1, 20},
      {"short and capped",
       {{"speed", 8}, {"returnDelay", 0.5}, {"curveRadius", 2}, {"curveFrequency", 2}, {"forwardDistance", 2.5}},
       8, 0.5f, 2, 2, 2.5f},
  };
  // An eighth is exact in binary, so the summed times do not drift and t meets the delay exactly.
  constexpr float kDt = 0.125f;
  player->transform().SetPosition({-4, 0, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Ref<engine::GameObject> boomerang = Projectile("Boomerang", {0, 0, 0}, Quaternion::identity(), c.fields);
    // Thrown along +z, it swings to the right, +x.
    int frame = 1;
    // With a delay of 1 this covers 0.125 to 0.875, seven frames; the frame that reaches the delay
    // already belongs to the return.
    for (float t = kDt; t < c.returnDelay; t += kDt, ++frame) {
      Frame(kDt);
      // In the short case t = 0.375 gives 3 units forward, capped at 2.5, and 2 * sin(0.75) to the
      // side.
      const Vector3 expected{c.curveRadius * std::sin(t * c.curveFrequency), 0, std::min(t * c.speed, c.forwardDistance)};
      EXPECT_NEAR(Vector3::Distance(boomerang->transform().position(), expected), 0.0f, 1e-4f) << "t = " << t;
    }
    const Vector3 target = player->transform().position();
    for (; frame < 100; ++frame) {
      const Vector3 before = boomerang->transform().position();
      const float gap = Vector3::Distance(before, target);
      Frame(kDt);
      // The gap before the frame decides. Under one unit the boomerang is removed during that
      // frame, so its position can no longer be read.
      if (gap < 1) break;
      ASSERT_TRUE(boomerang) << "still a unit or more away";
      // The absolute value covers an overshoot: at speed 10 a frame is 1.25 units, so a gap of 1.1
      // ends 0.15 past the player.
      EXPECT_NEAR(Vector3::Distance(boomerang->transform().position(), target), std::abs(gap - c.speed * kDt), 1e-4f);
    }
    EXPECT_FALSE(boomerang) << "caught within a unit of the player";
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(BoomerangTest, PassesThroughMonstersHurtingEachOnEveryEntryOutAndBack) {
  // The player stands behind the throw point, so the way back leads through all three monsters
  // again.
  player->transform().SetPosition({0, 0, -3});
  const std::string names[] = {"Near", "Middle", "Far"};
  engine::Ref<game::AiSystems> near = Monster(names[0], {0, 0, 3}, 60);  // hurt last, on the way back
  // Two hits of thirty make 60, which is all of Near's health but leaves Middle 0.5.
  engine::Ref<game::AiSystems> middle = Monster(names[1], {0, 0, 5}, 60.5f);
  Monster(names[2], {0, 0, 7}, 100);
  Steps(1);
  engine::Ref<engine::GameObject> boomerang = Projectile("Boomerang", {0, 0, 0}, Quaternion::identity(), {{"curveRadius", 0}});
  // Enough steps to pass the last monster at 7, but too few to reach the turn after one second.
  Steps(46);
  ASSERT_TRUE(boomerang) << "it flies on through monsters";
  EXPECT_GT(boomerang->transform().position().z, 8.0f);
  for (const std::string& name : names) EXPECT_EQ(Hits(name), 1) << name;
  // Near is the last to be hit on the return, so its second hit means the other two had theirs.
  // The limit of 80 ends the loop if that hit never comes.
  for (int step = 0; step < 80 && Hits("Near") < 2; ++step) Steps(1);
  for (const std::string& name : names) EXPECT_EQ(Hits(name), 2) << name << ": once out, once back";
  EXPECT_TRUE(Dying(*near)) << "thirty a hit";
  EXPECT_FALSE(Dying(*middle));
  Steps(40);
  EXPECT_FALSE(boomerang);
}

TEST_F(BoomerangTest, GoesAtItsFirstContactWithAnythingButAMonster) {
  for (const char* tag : {"Untagged", "Player"}) {
    SCOPED_TRACE(tag);
    engine::GameObject& wall = Wall(std::string(tag) + " box", {0, 0, 4}, tag);
    Steps(1);
    engine::Ref<engine::GameObject> boomerang = Projectile("Boomerang", {0, 0, 0}, Quaternion::identity(), {{"curveRadius", 0}});
    Steps(15);
    ASSERT_TRUE(boomerang);
    Steps(10);  // it would be at 5, past the box, still outbound
    EXPECT_FALSE(boomerang);
    engine::Destroy(&wall);
  }
}

TEST_F(BoomerangTest, GoesOnceOlderThanTenSecondsAndWaitsAtTimeScaleZeroEvenWithoutAPlayer) {
  for (const bool playerPresent : {true, false}) {
    SCOPED_TRACE(playerPresent ? "player far away" : "no player");
    if (playerPresent) {
      // Too far to be reached at speed 10 within ten seconds, so only age can remove the
      // boomerang.
      player->transform().SetPosition({0, 0, -1000});
    } else {
      engine::Destroy(player.get());
    }
    Frame();
    engine::Ref<engine::GameObject> boomerang = Projectile("Boomerang", {0, 0, 0});
    Frame(0.25);
    Run(0.75);
    engine::Time::SetTimeScale(0);
    const Vector3 held = boomerang->transform().position();
    Run(20);
    ASSERT_TRUE(boomerang);
    EXPECT_EQ(boomerang->transform().position(), held);
    engine::Time::SetTimeScale(1);
    Run(9.25);
    ASSERT_TRUE(boomerang) << "exactly ten seconds old";
    Frame(0.25);
    EXPECT_FALSE(boomerang);
  }
  ASSERT_EQ(Errors().size(), 1u) << "the missing player, once";
  EXPECT_NE(Errors()[0].find("Boomerang"), std::string::npos) << Errors()[0];
}

}  // namespace
