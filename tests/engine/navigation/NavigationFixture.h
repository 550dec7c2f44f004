/*
 * The fixture builds a fresh world for each test but leaves the mesh unbaked, so that a test can
 * look at the state before Bake. Agents are created through Agent and moved by Frames, which steps
 * the world at 60 frames a second.
 */
#pragma once
// A world with navigation over a 40 x 40 terrain whose corner is the origin: flat ground at
// height 0 with a 3-unit plateau over x and z from 28 to 36 whose cliffs no agent can climb.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/terrain/Terrain.h"

namespace navigationtest {

class NavigationTest : public ::testing::Test {
 protected:
  static constexpr engine::Vector3 kPlateau{32, 3, 32};

  void SetUp() override {
    engine::RegisterNavigationTypes();
    world = std::make_unique<engine::World>(engine::WorldOptions{});
    // NavigationWorld is built on the world, so it comes after it here and goes before it in
    // TearDown.
    navigation = std::make_unique<engine::NavigationWorld>(*world);
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({40, 5, 40});
    constexpr int n = 41;
    std::vector<float> heights;
    for (int z = 0; z < n; ++z) {
      // Heights are fractions of the terrain's height of 5, so 0.6 gives 3 units. With 41 samples
      // over 40 units, sample indices equal world coordinates.
      for (int x = 0; x < n; ++x) heights.push_back(x >= 28 && x <= 36 && z >= 28 && z <= 36 ? 0.6f : 0.0f);
    }
    data->SetHeights(engine::Heightmap::Make(n, heights));
    ground = &engine::GameObject::Create("Ground");
    ground->AddComponent<engine::Terrain>().SetTerrainData(data);
    ground->AddComponent<engine::NavMeshSurface>();
  }
  void TearDown() override {
    navigation.reset();
    world.reset();
  }

  void Bake() { ground->GetComponent<engine::NavMeshSurface>()->BuildNavMesh(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Step(1.0 / 60.0);
  }
  // The position is set before the component is added, so the agent starts out there and not at
  // the origin.
  engine::NavMeshAgent& Agent(engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create("Agent");
    object.transform().SetPosition(position);
    return object.AddComponent<engine::NavMeshAgent>();
  }
  // Height is left out, so an agent's small offset from the ground does not count as distance.
  static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::NavigationWorld> navigation;
  engine::GameObject* ground = nullptr;
};

}  // namespace navigationtest
