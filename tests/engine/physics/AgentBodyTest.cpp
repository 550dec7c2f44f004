/*
 * One walk of 30 units over flat ground is repeated with each kind of body on the walker, to show
 * that physics and navigation can share a transform. Both worlds hang on the same engine world,
 * and each Step advances them together. The time of arrival shows whether the body holds the agent
 * back, and the final height whether it pushes it off the ground.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/Terrain.h"

namespace physicstest {
namespace {

using engine::Vector3;

// None leaves the walker with a collider alone; the other values add a Rigidbody and differ in its
// kinematic and gravity flags.
enum class Body { None, Kinematic, Dynamic, DynamicWithoutGravity };

struct AgentBodyCase {
  const char* name;
  Body body;
};

// Flat ground 40 x 40 from the origin, solid for the bodies and baked for the agents.
class AgentOnBody : public ::testing::TestWithParam<AgentBodyCase> {
 protected:
  void SetUp() override {
    engine::RegisterPhysicsTypes();
    engine::RegisterNavigationTypes();
    world = std::make_unique<engine::World>(engine::WorldOptions{});
    physics = std::make_unique<engine::PhysicsWorld>(*world);
    navigation = std::make_unique<engine::NavigationWorld>(*world);
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({40, 5, 40});
    data->SetHeights(engine::Heightmap::Make(41, std::vector<float>(41 * 41, 0.0f)));
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.AddComponent<engine::Terrain>().SetTerrainData(data);
    ground.AddComponent<engine::TerrainCollider>();
    // The bake comes last because it needs the terrain's heights to be in place.
    ground.AddComponent<engine::NavMeshSurface>().BuildNavMesh();
  }
  void TearDown() override {
    // Both subsystems were built on the world, so they are taken down before it, in reverse order
    // of creation.
    navigation.reset();
    physics.reset();
    world.reset();
  }

  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::PhysicsWorld> physics;
  std::unique_ptr<engine::NavigationWorld> navigation;
};

TEST_P(AgentOnBody, ReachesATargetThirtyUnitsAwayAtItsSpeed) {
  engine::GameObject& walker = engine::GameObject::Create("Walker");
  walker.transform().SetPosition({5, 0, 20});
  auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
  // The capsule is raised by one unit because the object's position is at its feet, on the ground
  // where the agent walks.
  capsule.SetCenter({0, 1, 0});
  if (GetParam().body != Body::None) {
    auto& body = walker.AddComponent<engine::Rigidbody>();
    // Rotation is frozen so that contact with the ground cannot tip the capsule over.
    body.SetFreezeRotation(true);
    body.SetIsKinematic(GetParam().body == Body::Kinematic);
    body.SetUseGravity(GetParam().body != Body::DynamicWithoutGravity);
  }
  auto& agent = walker.AddComponent<engine::NavMeshAgent>();
  ASSERT_TRUE(agent.isOnNavMesh());
  const Vector3 target{35, 0, 20};
  ASSERT_TRUE(agent.SetDestination(target));

  constexpr double kFrame = 1.0 / 60.0;
  // This is the time at full speed all the way: at speed 4 it would be 7.5 seconds.
  const double expected = 30.0 / agent.speed();
  double arrived = -1.0;
  for (int frame = 1; frame <= 900 && arrived < 0.0; ++frame) {
    world->Step(kFrame);
    const Vector3 at = walker.transform().position();
    // Arrival is the first frame within half a unit, and setting it ends the loop; 900 frames are
    // the 15 seconds named in the message below.
    if (std::hypot(at.x - target.x, at.z - target.z) < 0.5f) arrived = frame * kFrame;
  }
  ASSERT_GT(arrived, 0.0) << "still " << walker.transform().position().x << " along after 15 s";
  // The last half unit is not walked, which saves a little time, but getting up to speed from rest
  // has to cost more, so arriving sooner would mean that the walker outran its own speed.
  EXPECT_GT(arrived, expected);
  EXPECT_LT(arrived, expected + 1.5) << "speeding up and braking cost little";
  EXPECT_NEAR(walker.transform().position().y, 0.0f, 0.3f) << "on the ground, not sunk or lifted by the body";
}

INSTANTIATE_TEST_SUITE_P(Bodies, AgentOnBody,
                         ::testing::Values(AgentBodyCase{"NoBody", Body::None},
                                           AgentBodyCase{"Kinematic", Body::Kinematic},
                                           AgentBodyCase{"Dynamic", Body::Dynamic},
                                           AgentBodyCase{"DynamicWithoutGravity", Body::DynamicWithoutGravity}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physicstest
