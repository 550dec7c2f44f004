/*
 * Checks how bodies move and collide over whole steps: forces, velocity, constraints, teleporting,
 * scaling, fast movers, layer filtering and resting contacts. Tests set up a body, run a known
 * number of 0.02 second steps and compare the transform or velocity with a value worked out by
 * hand. Several rely on a ground box whose top is at y = 0.5, where a ball of radius 0.5 rests at
 * y = 1.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::Vector3;
using Simulation = PhysicsTest;

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 along z on a body of mass 2
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ChangeTheVelocityAtTheNextStep) {
  engine::GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  auto& body = *ball.GetComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetMass(2.0f);
  body.AddForce({0, 0, 10}, GetParam().mode);
  EXPECT_EQ(body.velocity(), Vector3::zero()) << "nothing happens before the step";
  Steps(1);
  EXPECT_NEAR(body.velocity().z, GetParam().expectedSpeed, 1e-4f);
  // A force left in place would add its speed again here; the unchanged velocity shows that one
  // call lasts one step.
  Steps(1);
  EXPECT_NEAR(body.velocity().z, GetParam().expectedSpeed, 1e-4f) << "applied once";
}

// Force is scaled by time and divided by mass, giving 0.1. Acceleration ignores the mass and gives
// 0.2, Impulse ignores the time and gives 5, and VelocityChange ignores both and gives 10.
INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10 * 0.02f / 2},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10 * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10 / 2.0f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Simulation, SetVelocityMovesTheBodyAndFreezingStopsTheAxes) {
  engine::GameObject& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  auto& body = *ball.GetComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetConstraints(engine::RigidbodyConstraints::FreezePositionY);
  body.SetVelocity({3, 4, 0});
  // Fifty steps make one second, so x reaches 3, while the frozen y stays at 0 despite its speed
  // of 4.
  Steps(50);
  EXPECT_NEAR(ball.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 0.0f, 1e-6f);
  body.AddTorque({0, 0, 5}, ForceMode::Impulse);
  // The freeze comes after the torque was added, so the spin already asked for must not survive
  // it.
  body.SetFreezeRotation(true);
  Steps(5);
  EXPECT_EQ(body.angularVelocity(), Vector3::zero());
}

TEST_F(Simulation, MovingATransformTeleportsItsBody) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  engine::GameObject& ball = Ball("Ball", {0, 1.0f, 0}, 0.5f);
  Steps(20);
  // The ground ends at x = 5, so nothing is below the new place. In the 0.8 seconds that follow
  // the ball falls about 3 units.
  ball.transform().SetPosition({30, 1.0f, 0});
  Steps(40);
  EXPECT_LT(ball.transform().position().y, -0.5f) << "beyond the ground it falls";
  EXPECT_NEAR(ball.transform().position().x, 30.0f, 1e-3f);
}

TEST_F(Simulation, ScalingABodyScalesItsShape) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  engine::GameObject& ball = Ball("Ball", {0, 1.0f, 0}, 0.5f);
  Steps(30);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
  // The radius grows to 1 while the centre is at y = 1, so the ball starts half a unit deep in the
  // ground. The next 60 steps give it time to be pushed out and settle.
  ball.transform().SetLocalScale({2, 2, 2});
  Steps(60);
  EXPECT_NEAR(ball.transform().position().y, 1.5f, 0.02f) << "a radius of 1 rests higher";
}

struct SweepCase {
  const char* name;
  engine::CollisionDetectionMode mode;
  bool passesThrough;
};

class FastBodies : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// The ball moves from z = 0 to 3 to 6. The wall spans 4.975 to 5.025 and the radius is 0.1, so no
// step ends in contact; only a sweep along the path can find the wall.
TEST_P(FastBodies, ContinuousDetectionStopsThemAtAThinWall) {
  Box("Wall", {0, 0, 5}, {4, 4, 0.05f});
  engine::GameObject& bullet = Ball("Bullet", {0, 0, 0}, 0.1f);
  auto& body = *bullet.GetComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetCollisionDetectionMode(GetParam().mode);
  body.SetVelocity({0, 0, 150});  // 3 units per step
  Steps(10);
  EXPECT_EQ(bullet.transform().position().z > 5.0f, GetParam().passesThrough) << bullet.transform().position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FastBodies,
    ::testing::Values(SweepCase{"Discrete", engine::CollisionDetectionMode::Discrete, true},
                      SweepCase{"Continuous", engine::CollisionDetectionMode::Continuous, false},
                      SweepCase{"ContinuousDynamic", engine::CollisionDetectionMode::ContinuousDynamic, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Simulation, TheLayerMatrixFiltersContacts) {
  Box("Ground", {0, 0, 0}, {10, 1, 10}, 8);
  engine::GameObject& ghost = Ball("Ghost", {-2, 2, 0}, 0.5f, 10);
  engine::GameObject& player = Ball("Player", {2, 2, 0}, 0.5f, 9);
  Listen(ghost);
  Listen(player);
  Steps(60);
  EXPECT_LT(ghost.transform().position().y, -2.0f) << "Ghost and Ground do not collide";
  EXPECT_NEAR(player.transform().position().y, 1.0f, 0.02f);
  // Player's contacts are expected in the log, so the check is that no entry was written by Ghost.
  for (const std::string& entry : Take()) EXPECT_EQ(entry.rfind("Player:", 0), 0u) << entry;
  // The probe lies just under the ground's top. Ghost has fallen far below by now, so the ground
  // is what it finds, even though Ghost collides with nothing there.
  EXPECT_TRUE(engine::Physics::CheckSphere({-2, 0.4f, 0}, 0.05f, engine::Physics::AllLayers))
      << "queries see every layer the mask names";
}

TEST_F(Simulation, BodiesDoNotSleepWhileResting) {
  Box("Ground", {0, 0, 0}, {10, 1, 10});
  engine::GameObject& ball = Ball("Ball", {0, 1.0f, 0}, 0.5f);
  Listen(ball);
  Steps(300);
  // Drops the landing reports, so that the comparison below sees a single step after six seconds.
  Take();
  Steps(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Ball: CollisionStay Ground"}));
}

}  // namespace
}  // namespace physicstest
