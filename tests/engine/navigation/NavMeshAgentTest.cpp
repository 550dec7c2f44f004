/*
 * Agents are placed on, beside or just above the fixture's ground, given a destination or a ready
 * path, and carried along by stepping the world; the outcome is read from their transform,
 * velocity and path state. An agent takes a destination only while it is on the mesh, so the bake
 * comes before any SetDestination. A frame is a sixtieth of a second, which makes 600 frames ten
 * seconds of walking. Two parameterised suites at the end vary the braking settings and the
 * reasons for standing still.
 */
#include "NavigationFixture.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace navigationtest {
namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;
using Agents = NavigationTest;

// The way is a diagonal of about 21 units, so after 60 frames the agent is still walking and its
// heading and speed can be judged. A dot product above 0.9 allows it to be about 25 degrees off
// the straight line.
TEST_F(Agents, AnAgentWalksToItsDestinationFacingTheWay) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({20, 0, 20}));
  Frames(60);
  const Vector3 heading = agent.transform().forward();
  EXPECT_GT(Vector3::Dot(heading, Vector3{1, 0, 1}.normalized()), 0.9f) << "turned towards its motion";
  EXPECT_GT(agent.velocity().magnitude(), 1.0f);
  Frames(600);
  EXPECT_LT(Flat(agent.transform().position(), {20, 0, 20}), 0.5f);
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.3f);
  EXPECT_LT(agent.remainingDistance(), 0.5f);
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
}

// The target is 15 units off, so a stopping distance of 3 should leave the agent near x = 17. The
// bounds of 2 and 3.5 let it roll on a little or halt slightly early, but not reach the target.
TEST_F(Agents, AnAgentHoldsWithinItsStoppingDistance) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  agent.SetStoppingDistance(3.0f);
  agent.SetDestination({20, 0, 5});
  Frames(600);
  const float left = Flat(agent.transform().position(), {20, 0, 5});
  EXPECT_GT(left, 2.0f);
  EXPECT_LT(left, 3.5f);
  EXPECT_LT(agent.velocity().magnitude(), 0.05f);
}

TEST_F(Agents, AnAgentFollowsAPartialPathTowardsAnUnreachableTarget) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  NavMeshPath path;
  // The path is worked out first and handed over with SetPath, so that arrival can be measured
  // against its own last corner; the plateau itself is never reached.
  ASSERT_TRUE(agent.CalculatePath(kPlateau, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  ASSERT_TRUE(agent.SetPath(path));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
  Frames(900);
  EXPECT_LT(Flat(agent.transform().position(), path.corners().back()), 0.6f);
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.3f) << "still on the ground below the plateau";
}

// The start lies 15 units outside the terrain's edge at x = 0, too far for the agent to be put on
// the mesh by itself. Its position is compared exactly because nothing may write to the transform
// meanwhile.
TEST_F(Agents, AnAgentOffTheMeshDoesNothingUntilPutBackOnTheNearestPoint) {
  Bake();
  engine::NavMeshAgent& agent = Agent({-15, 0, 20});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({20, 0, 20}));
  NavMeshPath path;
  EXPECT_FALSE(agent.CalculatePath({20, 0, 20}, path));
  Frames(30);
  EXPECT_EQ(agent.transform().position(), (Vector3{-15, 0, 20}));

  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(agent.transform().position(), hit, 20.0f, NavMesh::AllAreas));
  // The move is made while the agent is disabled, so enabling it is what places it on the mesh, at
  // the new position.
  agent.SetEnabled(false);
  agent.transform().SetPosition(hit.position());
  agent.SetEnabled(true);
  ASSERT_TRUE(agent.isOnNavMesh());
  ASSERT_TRUE(agent.SetDestination({20, 0, 20}));
  Frames(600);
  EXPECT_LT(Flat(agent.transform().position(), {20, 0, 20}), 0.5f);
}

// No frame runs here: Warp's result and isOnNavMesh must be right as soon as the call returns. The
// first target is still 10 units outside the terrain.
TEST_F(Agents, WarpPutsAnAgentDownAtOnce) {
  Bake();
  engine::NavMeshAgent& agent = Agent({-15, 0, 20});
  EXPECT_FALSE(agent.Warp({-10, 0, 10})) << "still off the mesh";
  EXPECT_TRUE(agent.Warp({10, 0, 10}));
  EXPECT_TRUE(agent.isOnNavMesh());
}

// The destination is not set again after the jump, so the agent must keep it and find its way from
// the new place, about 18 units off.
TEST_F(Agents, AnAgentMovedByCodeCarriesOnFromThere) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  agent.SetDestination({5, 0, 20});
  Frames(10);
  agent.transform().SetPosition({15, 0, 5});
  Frames(600);
  EXPECT_LT(Flat(agent.transform().position(), {5, 0, 20}), 0.5f);
}

TEST_F(Agents, AgentsEnabledBeforeTheBakeArePutDownByIt) {
  engine::NavMeshAgent& agent = Agent({5, 0.5f, 5});
  EXPECT_FALSE(agent.isOnNavMesh());
  // The bake alone must attach the waiting agent, before any frame has run; the frame after it
  // brings the transform down from half a unit up.
  Bake();
  EXPECT_TRUE(agent.isOnNavMesh());
  Frames(1);
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.3f) << "down on the mesh";
}

TEST_F(Agents, DisablingTakesAnAgentOutOfTheCrowd) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  agent.SetDestination({20, 0, 5});
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  Frames(60);
  EXPECT_EQ(agent.transform().position(), (Vector3{5, 0, 5}));
  agent.gameObject().SetActive(true);
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BrakingCase {
  const char* name;
  bool autoBraking;
  float stoppingDistance;
};

class Braking : public NavigationTest, public ::testing::WithParamInterface<BrakingCase> {};

TEST_P(Braking, WithoutAutoBrakingAnAgentKeepsItsSpeedUpToItsStoppingDistance) {
  const BrakingCase& c = GetParam();
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  agent.SetAutoBraking(c.autoBraking);
  agent.SetStoppingDistance(c.stoppingDistance);
  ASSERT_TRUE(agent.SetDestination({20, 0, 5}));
  // The speed in the last frame before the way left falls to the stopping distance.
  float speedBefore = -1.0f;
  // The speed is read before each step, because a step that crosses the threshold may already have
  // slowed the agent. The first crossing makes speedBefore non-negative and ends the loop; -1
  // means it never happened.
  for (int frame = 0; frame < 600 && speedBefore < 0.0f; ++frame) {
    const float speed = agent.velocity().magnitude();
    Frames(1);
    // The extra 0.1 matters for a stopping distance of 0, which the way left might never meet
    // exactly; with 0.6 the threshold is 0.7. Without a path the distance is not looked at.
    if (agent.hasPath() && agent.remainingDistance() <= c.stoppingDistance + 0.1f) speedBefore = speed;
  }
  ASSERT_GE(speedBefore, 0.0f) << "never came near";
  if (c.autoBraking) {
    EXPECT_LT(speedBefore, 0.8f * agent.speed()) << "slows down before the end";
  } else {
    EXPECT_GT(speedBefore, 0.95f * agent.speed());
  }
  Frames(300);
  EXPECT_LT(agent.velocity().magnitude(), 0.05f) << "comes to rest and stays";
  // An agent that brakes only at the threshold still rolls v * v / (2 * a) further: at speed 4 and
  // acceleration 8 that would be 16 / 16 = 1 unit.
  const float braking = agent.speed() * agent.speed() / (2.0f * agent.acceleration());
  EXPECT_LT(Flat(agent.transform().position(), {20, 0, 5}), c.stoppingDistance + braking + 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Braking,
                         ::testing::Values(BrakingCase{"OnStoppingAtTheEnd", true, 0.0f},
                                           BrakingCase{"OffStoppingAtTheEnd", false, 0.0f},
                                           BrakingCase{"OffStoppingShortOfTheEnd", false, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case has one cause for standing still: the stopped agent runs on a normal clock, and the
// frozen clock meets an agent that is not stopped.
struct StandStillCase {
  const char* name;
  bool stopped;
  float timeScale;
};

class StandingStill : public NavigationTest, public ::testing::WithParamInterface<StandStillCase> {};

TEST_P(StandingStill, NeitherAStoppedAgentNorAFrozenClockMoves) {
  Bake();
  engine::NavMeshAgent& agent = Agent({5, 0, 5});
  agent.SetDestination({20, 0, 5});
  agent.SetIsStopped(GetParam().stopped);
  engine::Time::SetTimeScale(GetParam().timeScale);
  Frames(120);
  EXPECT_LT(Flat(agent.transform().position(), {5, 0, 5}), 0.1f);
  // Standing still must not cost the agent its path. A request still pending also counts, as the
  // path may not have been worked out yet.
  EXPECT_TRUE(agent.hasPath() || agent.pathPending());
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingStill,
                         ::testing::Values(StandStillCase{"Stopped", true, 1.0f}, StandStillCase{"TimeFrozen", false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace navigationtest
