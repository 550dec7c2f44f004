// The first map as the game plays it: it loads cleanly, stands on a terrain of hills with two
// splat layers, and the player's body rests on it where the ground check finds the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/Terrain.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"

namespace {

class FirstMapTest : public ::testing::Test {
 protected:
  // Declared before the game, so it is constructed first and destroyed last and is there for the
  // whole life of the scenario.
  test_support::ConsoleLines console;
  test_support::GameScenario game;
};

TEST_F(FirstMapTest, LoadsAndPlaysWithoutAnError) {
  game.Load();
  game.DeclineStartOffer();
  game.RunFor(2.0);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
  // The list is compared whole and in order, so a new warning, a missing one or a changed order
  // fails the test.
  EXPECT_EQ(console.Of(engine::LogType::Warning),
            (std::vector<std::string>{"BootstrapFactory: Custom pause template not found.",
                                      "BootstrapFactory: Custom rewards template not found.",
                                      "BootstrapFactory: Custom products template not found."}))
      << "the SDK's own start-up warnings only";
}

TEST_F(FirstMapTest, TheTerrainIsALargeHillyGroundWithTwoLayersAndANavigationSurface) {
  game.Load();
  engine::GameObject& ground = game.Object("Terrain");
  EXPECT_EQ(ground.layer(), engine::LayerMask::NameToLayer("Ground"));
  const auto* terrain = ground.GetComponent<engine::Terrain>();
  ASSERT_NE(terrain, nullptr);
  const auto& data = *terrain->terrainData();
  EXPECT_GE(data.size().x, 200.0f);
  EXPECT_GE(data.size().z, 200.0f);
  EXPECT_GE(data.terrainLayers().size(), 2u);
  // The splat map needs one weight channel per layer, or some layer would have no weights to be
  // drawn with.
  EXPECT_EQ(data.alphamapLayers(), static_cast<int>(data.terrainLayers().size()));
  const auto [low, high] = std::minmax_element(data.heightmap().heights.begin(), data.heightmap().heights.end());
  // Heightmap values are fractions of the terrain's height, so their spread is multiplied by
  // size().y to get units. A spread of 0.1 on a terrain 30 high would be 3 units and pass.
  EXPECT_GT((*high - *low) * data.size().y, 2.0f) << "hills, not a plain";
  ASSERT_NE(ground.GetComponent<engine::TerrainCollider>(), nullptr);
  // Both components must hold the same data object, so that the ground the body stands on is the
  // ground that is drawn.
  EXPECT_EQ(ground.GetComponent<engine::TerrainCollider>()->terrainData(), terrain->terrainData());

  auto* surface = ground.GetComponent<engine::NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  // Built here by the test, so the check below shows that this surface can produce a mesh from the
  // terrain.
  surface->BuildNavMesh();
  EXPECT_TRUE(game.services().navigation().hasNavMesh());
}

TEST_F(FirstMapTest, ThePlayerRestsOnTheHillWhereItsGroundCheckTouchesTheGround) {
  game.Load();
  game.DeclineStartOffer();
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  // Two seconds let the body drop and come to rest before its height is measured.
  game.RunFor(2.0);
  const engine::Vector3 at = player->transform().position();
  // The ground is sampled under the player's actual position, as its height differs from place to
  // place on the hills.
  const float ground = game.Object("Terrain").GetComponent<engine::Terrain>()->SampleHeight(at);
  EXPECT_NEAR(at.y - ground, 0.85f, 0.05f) << "the capsule's foot on the ground";
  // The movement's default ground check: radius 0.4, centred 0.5 below the body.
  EXPECT_TRUE(engine::Physics::CheckSphere(at + engine::Vector3{0, -0.5f, 0}, 0.4f,
                                           engine::LayerMask::GetMask({"Ground"})));
}

}  // namespace
