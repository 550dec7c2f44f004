/*
 * Checks the static Physics queries: raycasts, sphere checks and sphere overlaps. Each test places
 * a few colliders through the fixture and then asks what a ray or sphere finds, varying layers,
 * triggers, enabled state or the life of the physics world. Most tests query without stepping, so
 * they also show that new colliders are visible at once. Moved or scaled ones are queried after a
 * step.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using Queries = PhysicsTest;

// The boxes are created out of distance order, so neither the first nor the last one created is
// the right answer.
TEST_F(Queries, RaycastReportsTheNearestHit) {
  Box("Far", {0, 0, 15}, {2, 2, 1});
  Box("Near", {0, 0, 5}, {2, 2, 1});
  Box("Middle", {0, 0, 10}, {2, 2, 1});
  RaycastHit hit;
  // The direction has length 2 but the distance is still in world units: the near box is centred
  // at 5 with depth 1, so its face is at 4.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
  EXPECT_EQ(hit.collider()->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance(), 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point().z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal().z, -1.0f, 1e-3f);
  // A reach of 4 ends half a unit before the nearest face.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f)) << "a zero direction hits nothing";
}

// The origin is the centre of the surrounding box. A terrain behaves differently: a ray starting
// below its surface hits it at distance 0.
TEST_F(Queries, ARayStartingInsideAColliderDoesNotSeeIt) {
  Box("Around", {0, 0, 0}, {4, 4, 4});
  Box("Ahead", {0, 0, 10}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider()->gameObject().name(), "Ahead");
}

TEST_F(Queries, LayerMasksPickWhatQueriesSee) {
  Box("Ground", {0, 0, 5}, {2, 2, 1}, 8);
  Box("Default", {0, 0, 10}, {2, 2, 1});
  Box("Hidden", {0, 0, 2}, {2, 2, 1}, 2);  // the "Ignore Raycast" layer
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider()->gameObject().name(), "Ground") << "default layers skip Ignore Raycast";
  // With every layer allowed, the box at z = 2 becomes visible and is the nearest.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider()->gameObject().name(), "Hidden");
  // The default layer alone is left, so the ray passes the two closer boxes and reaches the one at
  // z = 10.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 0));
  EXPECT_EQ(hit.collider()->gameObject().name(), "Default");
  EXPECT_TRUE(Physics::CheckSphere({0, 0, 5}, 0.1f, 1 << 8));
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 0.1f, 1 << 0));
}

struct TriggerCase {
  const char* name;
  bool worldSetting;
  QueryTriggerInteraction choice;
  // Whether raycast, overlap and check should all find the trigger.
  bool seen;
};

class TriggerChoice : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_F(Queries, AWorldsQueriesSeeTriggersUntilItIsToldOtherwise) {
  Box("Zone", {0, 0, 5}, {2, 2, 1}).GetComponent<engine::Collider>()->SetIsTrigger(true);
  EXPECT_TRUE(physics->queriesHitTriggers());
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  physics->SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // A choice given with the call wins over the world's setting, which is still off here.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
}

TEST_P(TriggerChoice, DecidesWhetherQueriesSeeTriggers) {
  const TriggerCase& c = GetParam();
  Box("Zone", {0, 0, 5}, {2, 2, 1}).GetComponent<engine::Collider>()->SetIsTrigger(true);
  // Set through the static call, not the physics member, so this also shows that it reaches the
  // current world.
  Physics::SetQueriesHitTriggers(c.worldSetting);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::DefaultRaycastLayers, c.choice), c.seen);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f, Physics::AllLayers, c.choice).size(), c.seen ? 1u : 0u);
  EXPECT_EQ(Physics::CheckSphere({0, 0, 5}, 0.1f, Physics::DefaultRaycastLayers, c.choice), c.seen);
}

// UseGlobal follows the world's setting. In the last two rows the setting and the choice disagree,
// and the choice decides.
INSTANTIATE_TEST_SUITE_P(
    Choices, TriggerChoice,
    ::testing::Values(TriggerCase{"GlobalOn", true, QueryTriggerInteraction::UseGlobal, true},
                      TriggerCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, false},
                      TriggerCase{"IgnoreOverridesOn", true, QueryTriggerInteraction::Ignore, false},
                      TriggerCase{"CollideOverridesOff", false, QueryTriggerInteraction::Collide, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Two spheres of radius 0.4 at x = -0.5 and 0.5 belong to one kinematic body. The result must list
// both colliders, not one entry for the body and not the same collider twice.
TEST_F(Queries, OverlapSphereFindsEachColliderOfABodyOnce) {
  engine::GameObject& monster = Object("Monster", {0, 0, 0});
  monster.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  for (float x : {-0.5f, 0.5f}) {
    engine::GameObject& part = Object("Part", {x, 0, 0});
    part.transform().SetParent(&monster.transform());
    part.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
  }
  Box("Beyond", {10, 0, 0}, {1, 1, 1});
  const auto found = Physics::OverlapSphere({0, 0, 0}, 2.0f);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0], found[1]);
  for (engine::Collider* collider : found) EXPECT_EQ(collider->gameObject().name(), "Part");
}

TEST_F(Queries, ASphereReachingIntoAColliderFindsItWhateverWhereItsObjectIs) {
  // The box's object lies 5.5 away; its face reaches to 4.5 from the sphere's centre.
  Box("Wide", {5.5f, 0, 0}, {2, 2, 2});
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 5.0f).size(), 1u);
  // A radius of 4.4 stops 0.1 short of the face, so the match above comes from the shape's extent.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 4.4f).empty());
}

TEST_F(Queries, DisabledCollidersAreNeverSeen) {
  engine::GameObject& wall = Box("Wall", {0, 0, 5}, {2, 2, 1});
  wall.GetComponent<engine::Collider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.0f).empty());
  // No step is run in this test, so switching a collider on or off must show in the very next
  // query.
  wall.GetComponent<engine::Collider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // Deactivating the whole object hides its collider as well, although the collider itself stays
  // enabled.
  wall.SetActive(false);
  EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 1.0f));
}

TEST_F(Queries, MovedAndScaledStaticCollidersAreSeenWhereTheLastStepPutThem) {
  engine::GameObject& crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
  // The probe covers x from 1.4 to 1.6, outside the unit box, which ends at 0.5. Scaled by 4 the
  // box ends at 2 and contains it.
  EXPECT_FALSE(Physics::CheckSphere({1.5f, 0, 0}, 0.1f));
  crate.transform().SetLocalScale({4, 4, 4});
  // The crate has no Rigidbody, so this step is what carries the new scale to its collider.
  Steps(1);
  EXPECT_TRUE(Physics::CheckSphere({1.5f, 0, 0}, 0.1f));
  crate.transform().SetPosition({20, 0, 0});
  Steps(1);
  // The old place must be empty too, or the move would have left a copy of the shape behind.
  EXPECT_FALSE(Physics::CheckSphere({1.5f, 0, 0}, 0.1f));
  EXPECT_TRUE(Physics::CheckSphere({20, 0, 0}, 0.1f));
}

TEST_F(Queries, WithoutAPhysicsWorldNothingIsFound) {
  Box("Wall", {0, 0, 5}, {2, 2, 1});
  // The world and the wall live on without physics. Queries then answer with nothing found, and
  // gravity still gives its default.
  physics.reset();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.0f).empty());
  EXPECT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(Queries, AWorldCreatedLaterTakesInTheCollidersAlreadyLive) {
  physics.reset();
  Box("Wall", {0, 0, 5}, {2, 2, 1});
  // The wall was made while no physics world existed, and no step follows, so the constructor
  // itself must pick up live colliders.
  physics = std::make_unique<engine::PhysicsWorld>(*world);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace physicstest
