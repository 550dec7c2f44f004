// Agents among agents: they steer round one another and still arrive.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "engine/navigation/ObstacleAvoidanceType.h"

namespace navigationtest {
namespace {

using engine::ObstacleAvoidanceType;
using engine::Vector3;

// Agents have a radius of 0.5, so centres closer than 1 overlap.
class Crowd : public NavigationTest {
 protected:
  void Walk(Vector3 from, Vector3 to, ObstacleAvoidanceType quality) {
    engine::NavMeshAgent& agent = Agent(from);
    agent.SetObstacleAvoidanceType(quality);
    agent.SetAutoBraking(false);
    agent.SetStoppingDistance(0.2f);
    EXPECT_TRUE(agent.SetDestination(to));
    walkers.push_back({&agent, to});
  }
  // The smallest distance between the centres of two agents over `frames` frames.
  float ClosestOver(int frames) {
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < frames; ++frame) {
      Frames(1);
      for (std::size_t i = 0; i < walkers.size(); ++i) {
        for (std::size_t j = i + 1; j < walkers.size(); ++j) {
          closest = std::min(closest, Flat(Position(i), Position(j)));
        }
      }
    }
    return closest;
  }
  Vector3 Position(std::size_t walker) const { return walkers[walker].agent->transform().position(); }

  struct Walker {
    engine::NavMeshAgent* agent;
    Vector3 end;
  };
  std::vector<Walker> walkers;
};

class HeadOn : public Crowd, public ::testing::WithParamInterface<ObstacleAvoidanceType> {};

// Two files of five on the same lines, walking into each other.
TEST_P(HeadOn, TwoFilesPartAndEveryAgentArrives) {
  Bake();
  for (int i = 0; i < 5; ++i) {
    const float z = 6.0f + 2.0f * static_cast<float>(i);
    Walk({4, 0, z}, {24, 0, z}, GetParam());
    Walk({24, 0, z}, {4, 0, z}, GetParam());
  }
  EXPECT_GT(ClosestOver(900), 0.8f) << "they steer round one another";
  for (std::size_t i = 0; i < walkers.size(); ++i) {
    EXPECT_LT(Flat(Position(i), walkers[i].end), 1.0f) << "every one arrives";
  }
}

INSTANTIATE_TEST_SUITE_P(Qualities, HeadOn,
                         ::testing::Values(ObstacleAvoidanceType::LowQualityObstacleAvoidance,
                                           ObstacleAvoidanceType::MedQualityObstacleAvoidance,
                                           ObstacleAvoidanceType::GoodQualityObstacleAvoidance,
                                           ObstacleAvoidanceType::HighQualityObstacleAvoidance),
                         [](const auto& info) {
                           const std::string_view name = engine::kObstacleAvoidanceTypeNames[static_cast<std::size_t>(info.param)];
                           return std::string(name.substr(0, name.find("Quality")));
                         });

// Sixteen from a ring to its centre, as monsters close on a player. Once they have gathered they
// stand packed round it and, on average, apart: where they press in, the crowd pushes them out
// of one another only so far, so single pairs may overlap for a while.
TEST_F(Crowd, ASwarmOfHighQualityAgentsGathersRoundItsTargetStandingApart) {
  Bake();
  const Vector3 centre{14, 0, 14};
  for (int i = 0; i < 16; ++i) {
    const float angle = static_cast<float>(i) * 6.2831853f / 16.0f;
    Walk(centre + Vector3{8.0f * std::cos(angle), 0, 8.0f * std::sin(angle)}, centre,
         ObstacleAvoidanceType::HighQualityObstacleAvoidance);
  }
  Frames(600);
  double nearestSum = 0.0;
  int samples = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      float nearest = std::numeric_limits<float>::max();
      for (std::size_t j = 0; j < walkers.size(); ++j) {
        if (j != i) nearest = std::min(nearest, Flat(Position(i), Position(j)));
      }
      nearestSum += nearest;
      ++samples;
    }
  }
  EXPECT_GT(nearestSum / samples, 0.9) << "each agent's nearest neighbour stands about a touch away";
  for (std::size_t i = 0; i < walkers.size(); ++i) EXPECT_LT(Flat(Position(i), centre), 3.5f) << "packed round it";
}

}  // namespace
}  // namespace navigationtest
