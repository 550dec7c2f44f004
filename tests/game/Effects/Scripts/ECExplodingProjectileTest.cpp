// The exploding projectile: its sweep catching what a fast bullet passes within one physics step
// (but never the projectile's own collider, a trigger or the player's layer), its body contacts,
// each hit hurting a monster once, the impact turned to the surface, and its three endings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Effects/Scripts/ECExplodingProjectile.h"
#include "GunScene.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Flies bullets loaded from JSON at monsters and walls, advances the physics step by step and
// checks what is left: the hits counted on the monster, the impact and explosion copies, and
// whether the bullet's reference still holds an object. Bullet builds each projectile, while
// ImpactAt and ImpactFacing read the first impact copy, so a test has to make sure that one exists
// before calling them. With steps of 0.02 s the speed decides the route to a hit: 200 leaps 4
// units a step and needs the sweep, while 5 creeps 0.1 and touches with its body.
class ECExplodingProjectileTest : public gametest::GunScene {
 protected:
  // A bullet of radius 0.1 at `at`, flying along +z at `speed`, with a trail child.
  engine::Ref<engine::GameObject> Bullet(Vector3 at, float speed, nlohmann::json fields = nlohmann::json::object()) {
    // The fields arrive by value, so these three are added to a copy of the caller's settings.
    // Reference 2 is the id of the trail child in the scene below.
    fields["impactPrefab"] = {{"template", "Test/Impact"}};
    fields["explosionPrefab"] = {{"template", "Test/Explosion"}};
    fields["particleKillGroup"] = {{"ref", 2}};
    const nlohmann::json scene = {
        {"objects",
         {{{"id", 1},
           {"name", "Shot"},
           {"components",
            {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}},
             {{"type", "SphereCollider"}, {"fields", {{"radius", 0.1}}}},
             {{"type", "ECExplodingProjectile"}, {"fields", fields}}}}},
          {{"id", 2}, {"name", "Trail"}, {"parent", 1}, {"components", nlohmann::json::array()}}}}};
    engine::Ref<engine::GameObject> bullet = Load(scene.dump())["Shot"];
    // Placed and launched before any step runs. Without gravity an unsteered bullet keeps to its
    // lane, so its position after n steps follows from its speed alone.
    bullet->transform().SetPosition(at);
    bullet->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, speed});
    return bullet;
  }
  static Vector3 ImpactAt() { return Copies("Impact").front()->transform().position(); }
  static Vector3 ImpactFacing() { return Copies("Impact").front()->transform().forward(); }
};

// Both cases must end the bullet and leave an impact; they differ only in damage. The monster
// tagged "Untagged" takes no hit, yet its collider still stops the flight.
TEST_F(ECExplodingProjectileTest, ABulletPassingAMonsterWithinOneStepIsCaughtByItsSweepAndHurtsItOnce) {
  struct Case {
    const char* name;
    bool dying;
    long hits;
  };
  int round = 0;
  for (const Case& c : {Case{"monster", false, 1}, Case{"dying monster", true, 0}}) {
    SCOPED_TRACE(c.name);
    // Lanes lie 10 units apart, so nothing left over from one round stands in the way of the next.
    const float x = 10.0f * static_cast<float>(round++);
    engine::Ref<game::AiSystems> monster = Monster(std::string("Monster") + c.name, {x, 0, 2}, 100);
    if (c.dying) monster->gameObject().SetTag("Untagged");
    // Four units per step: from z = 0 to 4 it never touches the unit box around z = 2.
    engine::Ref<engine::GameObject> bullet = Bullet({x, 0, 0}, 200);
    // 200 units per second for 0.02 s puts the bullet at z = 4, already beyond the box that ends
    // at 2.5, with no hit counted yet. The crossing is found during the next step.
    Steps(1);
    EXPECT_EQ(Hits(*monster), 0);
    Steps(1);
    EXPECT_FALSE(bullet) << "removed at its hit";
    Steps(3);
    EXPECT_EQ(Hits(*monster), c.hits) << "its body meeting the monster after the sweep does not hurt again";
    ASSERT_EQ(Count("Impact"), 1u);
    EXPECT_LT(Vector3::Distance(ImpactAt(), {x, 0, 1.5f}), 1e-3f) << "where the ray met the surface";
    EXPECT_LT(Vector3::Distance(ImpactFacing(), {0, 0, -1}), 1e-4f) << "facing away from the surface";
    // Clears this round's impact, since the next round again expects a count of exactly one and
    // reads the first copy.
    engine::Destroy(Copies("Impact").front());
    Frame(kStep);
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ECExplodingProjectileTest, ABodyContactHurtsOnceAndTurnsTheImpactUnlessToldNot) {
  struct Case {
    // False turns the impact to -z, out of the surface; true leaves it facing +z, along the
    // flight.
    bool ignorePrevRotation;
    Vector3 facing;
  };
  int round = 0;
  for (const Case& c : {Case{false, {0, 0, -1}}, Case{true, {0, 0, 1}}}) {
    SCOPED_TRACE(c.ignorePrevRotation);
    const float x = 10.0f * static_cast<float>(round++);
    engine::Ref<game::AiSystems> monster =
        Monster(std::string("Monster").append(std::to_string(round)), {x, 0, 2}, 100);
    // A tenth of a unit per step: its body reaches the box before its sweep could.
    engine::Ref<engine::GameObject> bullet = Bullet({x, 0, 0.95f}, 5, {{"ignorePrevRotation", c.ignorePrevRotation}});
    // The bullet's front starts at 0.95 + 0.1 = 1.05 and gains 0.1 a step, so it reaches the face
    // at 1.5 during the fifth step. The remaining steps give a second hit the time to show.
    Steps(20);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Hits(*monster), 1);
    ASSERT_EQ(Count("Impact"), 1u);
    EXPECT_NEAR(ImpactAt().z, 1.5f, 0.02f) << "at the contact, on the monster's surface";
    EXPECT_LT(Vector3::Distance(ImpactFacing(), c.facing), 1e-3f);
    engine::Destroy(Copies("Impact").front());
    Frame(kStep);
  }

  // A contact with an effect is ignored.
  Wall("Effect", {20, 0, 2}, "FX");
  engine::Ref<engine::GameObject> bullet = Bullet({20, 0, 0.95f}, 5);
  // Five steps would carry the front from 1.05 to 1.55, just past the wall's face at 1.5, so
  // surviving them means the contact was ignored and not merely still to come.
  Steps(5);
  EXPECT_TRUE(bullet);
  EXPECT_EQ(Count("Impact"), 0u);
}

TEST_F(ECExplodingProjectileTest, TheSweepPassesItsOwnColliderTriggersAndThePlayersLayer) {
  // Two lanes: one open but for its wall, one with a trigger zone and the player's body before it.
  engine::GameObject& zone = Wall("Zone", {10, 0, 2});
  zone.GetComponent<engine::Collider>()->SetIsTrigger(true);
  Wall("Player body", {10, 0, 6}).SetLayer(engine::LayerMask::NameToLayer("Player"));
  for (const float x : {0.0f, 10.0f}) Wall(std::string("Wall ").append(std::to_string(x)), {x, 0, 10});
  // Steps end at z = 0, 4, 8 and 12, never inside a box.
  const engine::Ref<engine::GameObject> bullets[] = {Bullet({0, 0, 0}, 200), Bullet({10, 0, 0}, 200)};
  // The third step, from 8 to 12, leaps the walls at 9.5 to 10.5. The zone and the player's body
  // were leaped in the two steps before, so a sweep that stopped at either would already have left
  // an impact.
  Steps(3);
  for (const auto& bullet : bullets) EXPECT_TRUE(bullet);
  EXPECT_EQ(Count("Impact"), 0u);
  Steps(2);
  for (const auto& bullet : bullets) EXPECT_FALSE(bullet);
  ASSERT_EQ(Count("Impact"), 2u);
  for (const engine::GameObject* impact : Copies("Impact")) {
    const Vector3 at = impact->transform().position();
    // The lane is told from the impact's own x, so the check does not depend on the order of the
    // copies.
    EXPECT_LT(Vector3::Distance(at, {at.x < 5 ? 0.0f : 10.0f, 0, 9.5f}), 1e-3f) << "the first thing it may hit";
  }
}

TEST_F(ECExplodingProjectileTest, AHitEndsAPlainBulletAtOnceASpentMissileFiveSecondsLaterAndATimedOneNot) {
  engine::GameObject::Create("Target").SetTag("Target");
  // So far ahead that a missile steering at it keeps flying almost straight along +z, through the
  // monster in its lane.
  engine::GameObject::Find("Target")->transform().SetPosition({0, 0, 1000});
  enum class Mode { Plain, Missile, Timed };
  struct Case {
    const char* name;
    Mode mode;
  };
  int round = 0;
  for (const Case& c : {Case{"plain", Mode::Plain}, Case{"missile", Mode::Missile}, Case{"timed", Mode::Timed}}) {
    SCOPED_TRACE(c.name);
    const float x = 10.0f * static_cast<float>(round++);
    engine::Ref<game::AiSystems> monster = Monster(std::string("Monster") + c.name, {x, 0, 2}, 1000);
    engine::Ref<engine::GameObject> bullet = Bullet(
        {x, 0, 0}, 200,
        {{"Missile", c.mode == Mode::Missile}, {"explodeOnTimer", c.mode == Mode::Timed}, {"explosionTimer", 2}});
    // Impacts of earlier rounds stay in the scene here, so each round compares with the count it
    // started from.
    const std::size_t impactsBefore = Count("Impact");
    Steps(2);
    EXPECT_GE(Hits(*monster), 1);
    // A timed projectile flies on and may meet the monster again.
    if (c.mode == Mode::Timed) {
      EXPECT_GE(Count("Impact"), impactsBefore + 1);
    } else {
      EXPECT_EQ(Count("Impact"), impactsBefore + 1);
    }
    switch (c.mode) {
      case Mode::Plain:
        EXPECT_FALSE(bullet);
        break;
      case Mode::Missile: {
        ASSERT_TRUE(bullet);
        EXPECT_FALSE(bullet->GetComponent<engine::Collider>()->enabled());
        EXPECT_FALSE(bullet->transform().Find("Trail")->gameObject().activeSelf());
        EXPECT_EQ(bullet->GetComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
        EXPECT_EQ(Hits(*monster), 1);
        // Together with the next run this brackets the five seconds: still there after 4.9 s, gone
        // after 5.1 s.
        Run(4.9);
        EXPECT_TRUE(bullet);
        Run(0.2);
        EXPECT_FALSE(bullet) << "removed 5 s after its hit";
        break;
      }
      case Mode::Timed: {
        ASSERT_TRUE(bullet) << "flies on";
        EXPECT_TRUE(bullet->GetComponent<engine::Collider>()->enabled());
        EXPECT_EQ(Count("Explosion"), 0u);
        // The two steps above took 0.04 s, so this ends at 1.84 s, short of the timer of 2, and
        // the next run ends at 2.04 s, past it.
        Run(1.8);
        EXPECT_TRUE(bullet);
        Run(0.2);
        EXPECT_FALSE(bullet) << "exploded at its timer";
        EXPECT_EQ(Count("Explosion"), 1u);
        break;
      }
    }
  }
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ECExplodingProjectileTest, AMissileSteersAtItsTargetAndItsPushGrowsByItsMultiplierEveryStep) {
  engine::GameObject& target = engine::GameObject::Create("Target");
  target.SetTag("Target");
  target.transform().SetPosition({100, 0, 0});
  engine::Ref<engine::GameObject> missile =
      Bullet({0, 0, 0}, 0,
             {{"Missile", true}, {"LookRotation", false}, {"projectileSpeed", 1}, {"projectileSpeedMultiplier", 0.1}});
  Steps(3);
  // Pushes of 1.1, 1.21 and 1.331 for one step of 0.02 s each on a unit mass.
  const Vector3 velocity = missile->GetComponent<engine::Rigidbody>()->velocity();
  // The sum is 0.02 * 3.641 = 0.0728. The tolerance is tight enough to tell compound growth from
  // adding 0.1 each time, which would give 0.0720, and from growing only after the push, which
  // would give 0.0662.
  EXPECT_NEAR(velocity.x, 0.02f * (1.1f + 1.21f + 1.331f), 1e-4f);
  EXPECT_NEAR(velocity.y, 0.0f, 1e-5f);
  EXPECT_NEAR(velocity.z, 0.0f, 1e-5f);
  EXPECT_LT(Vector3::Distance(missile->transform().forward(), Vector3::right()), 1e-4f) << "turned to its target";
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
