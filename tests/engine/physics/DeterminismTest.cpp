#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/Terrain.h"

namespace physicstest {
namespace {

using engine::Vector3;

// FNV-1a over the bits of floats and integers.
class StateHash {
 public:
  void Add(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  void Add(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xffu;
      hash_ *= 1099511628211ull;
    }
  }
  void Add(Vector3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

class TriggerCount : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
  void OnTriggerExit(engine::Collider&) override { ++exits; }
  std::uint32_t enters = 0;
  std::uint32_t exits = 0;
};

// Rolling ground with balls raining onto it and each other, a trigger zone and a kinematic
// sweeper with a trigger of its own, and agents (bare, on kinematic and on dynamic bodies)
// crossing through them to destinations that change on a fixed schedule.
std::uint64_t RunScene() {
  engine::RegisterPhysicsTypes();
  engine::RegisterNavigationTypes();
  auto world = std::make_unique<engine::World>(engine::WorldOptions{});
  auto physics = std::make_unique<engine::PhysicsWorld>(*world);
  auto navigation = std::make_unique<engine::NavigationWorld>(*world);

  auto data = std::make_shared<engine::TerrainData>();
  data->SetSize({40, 2, 40});
  constexpr int n = 41;
  std::vector<float> heights;
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) heights.push_back(0.2f + 0.1f * std::sin(x * 0.35f) * std::cos(z * 0.25f));
  }
  data->SetHeights(engine::Heightmap::Make(n, heights));
  engine::GameObject& ground = engine::GameObject::Create("Ground");
  ground.AddComponent<engine::Terrain>().SetTerrainData(data);
  ground.AddComponent<engine::TerrainCollider>();
  ground.AddComponent<engine::NavMeshSurface>().BuildNavMesh();

  std::vector<TriggerCount*> counters;
  engine::GameObject& zone = engine::GameObject::Create("Zone");
  zone.transform().SetPosition({20, 1, 20});
  auto& zoneBox = zone.AddComponent<engine::BoxCollider>();
  zoneBox.SetSize({8, 2, 8});
  zoneBox.SetIsTrigger(true);
  counters.push_back(&zone.AddComponent<TriggerCount>());

  engine::GameObject& sweeper = engine::GameObject::Create("Sweeper");
  sweeper.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  auto& reach = sweeper.AddComponent<engine::SphereCollider>();
  reach.SetRadius(2.5f);
  reach.SetIsTrigger(true);
  counters.push_back(&sweeper.AddComponent<TriggerCount>());

  for (int i = 0; i < 12; ++i) {
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition({14.0f + 1.1f * static_cast<float>(i % 4), 3.0f + 1.5f * static_cast<float>(i / 4),
                                  18.0f + 0.7f * static_cast<float>(i % 3)});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    ball.AddComponent<engine::Rigidbody>().SetMass(0.5f + 0.25f * static_cast<float>(i % 3));
  }

  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    walker.transform().SetPosition({4.0f + 6.0f * static_cast<float>(i), 0.2f, i % 2 == 0 ? 4.0f : 36.0f});
    walker.AddComponent<engine::CapsuleCollider>().SetCenter({0, 1, 0});
    if (i % 3 != 0) {
      auto& body = walker.AddComponent<engine::Rigidbody>();
      body.SetIsKinematic(i % 3 == 1);
      body.SetFreezeRotation(true);
    }
    auto& agent = walker.AddComponent<engine::NavMeshAgent>();
    agent.SetAutoBraking(i % 2 == 0);
    agent.SetStoppingDistance(0.5f * static_cast<float>(i % 3));
    agents.push_back(&agent);
  }

  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 150 == 0) {
      for (std::size_t i = 0; i < agents.size(); ++i) {
        const float turn = static_cast<float>(frame / 150 + static_cast<int>(i));
        agents[i]->SetDestination({20.0f + 15.0f * std::cos(turn * 1.7f), 0, 20.0f + 15.0f * std::sin(turn * 1.7f)});
      }
    }
    const float t = static_cast<float>(frame) / 60.0f;
    sweeper.transform().SetPosition({20.0f + 12.0f * std::cos(t), 1.0f, 20.0f + 12.0f * std::sin(t)});
    world->Step(1.0 / 60.0);
  }

  StateHash hash;
  world->ForEachObject([&](engine::GameObject& object) {
    hash.Add(object.transform().position());
    const auto q = object.transform().rotation();
    for (float v : {q.x, q.y, q.z, q.w}) hash.Add(v);
    if (const auto* body = object.GetComponent<engine::Rigidbody>()) hash.Add(body->velocity());
  });
  for (const TriggerCount* counter : counters) {
    EXPECT_GT(counter->enters, 0u) << "the scene exercises its triggers";
    hash.Add(counter->enters);
    hash.Add(counter->exits);
  }
  navigation.reset();
  physics.reset();
  return hash.value();
}

// Bullet and Detour are shared libraries built once, so every build of ours runs the same
// library code; our own arithmetic is plain single precision (ISO mode contracts nothing into
// fused operations) and nothing visits objects in an order that depends on addresses. So one
// constant holds for the dev, release and sanitizer builds alike; a change that moves it must be
// checked in all three before the new value is written here.
constexpr std::uint64_t kExpectedHash = 0x531e66bb48c59c99ull;

TEST(Determinism, AFixedSceneOfBodiesTriggersAndAgentsEndsInTheKnownStateAfterSixHundredFrames) {
  const std::uint64_t first = RunScene();
  EXPECT_EQ(RunScene(), first) << "a second run in the same process";
  EXPECT_EQ(first, kExpectedHash) << "0x" << std::hex << first;
}

}  // namespace
}  // namespace physicstest
