/*
 * Drops particles onto a box and checks who is told about the hits and what becomes of the
 * particles. Rain sets up the emitter, the fixture's Steps moves the world on, and the results are
 * read from the contact log or from the particle positions.
 */
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/ParticleSystem.h"

namespace physicstest {
namespace {

using ParticleCollisions = PhysicsTest;

// With no start speed, gravity alone moves the particles. A rate of 500 per second is about 10 new
// ones in a 0.02 second step.
engine::ParticleSystem& Rain(engine::GameObject& object) {
  auto& system = object.AddComponent<engine::ParticleSystem>();
  system.SetRateOverTime(500.0f);
  system.SetStartSpeed(0.0f);
  system.SetGravityModifier(1.0f);
  system.SetCollisionEnabled(true);
  return system;
}

TEST_F(ParticleCollisions, ReportOncePerStepToBothSides) {
  Listen(Box("Ground", {0, 0, 0}, {10, 1, 10}));
  engine::GameObject& meteor = Object("Meteor", {0, 2, 0});
  Rain(meteor);
  Listen(meteor);
  int reportingSteps = 0;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    auto heard = Take();
    if (heard.empty()) continue;
    ++reportingSteps;
    // The test does not fix which side is told first, so the entries are sorted before comparing.
    // A second report in the same step would still fail.
    std::sort(heard.begin(), heard.end());
    ASSERT_EQ(heard, (std::vector<std::string>{"Ground: Particle Meteor", "Meteor: Particle Ground"}));
  }
  // Falling 1.5 units from y = 2 to the ground's top at 0.5 takes about 0.55 seconds, or 28 steps,
  // which leaves about 32 of the 60 for reports.
  EXPECT_GT(reportingSteps, 30);
}

TEST_F(ParticleCollisions, DieWhereTheyHitAndPassLayersTheyDoNotCollideWith) {
  Box("Ground", {0, 0, 0}, {10, 1, 10}, 8);
  engine::GameObject& meteor = Object("Meteor", {0, 2, 0});
  auto& system = Rain(meteor);
  Steps(40);
  ASSERT_GT(system.particleCount(), 0);
  for (const auto& p : system.particles()) EXPECT_GT(p.position.y, 0.5f);
  // The mask now holds layer 0 alone while the ground is on layer 8, so particles fall through and
  // nothing is reported.
  system.SetCollidesWith(1 << 0);
  Listen(meteor);
  Steps(60);
  EXPECT_TRUE(Take().empty());
  const auto lowest = std::min_element(system.particles().begin(), system.particles().end(),
                                       [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
  // An empty system would give end(), which must not be dereferenced below.
  ASSERT_NE(lowest, system.particles().end());
  EXPECT_LT(lowest->position.y, 0.5f);
}

}  // namespace
}  // namespace physicstest
