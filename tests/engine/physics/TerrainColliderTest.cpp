/*
 * Checks that a terrain's collider agrees with the terrain's own sampled heights, for rays, for a
 * resting body and for sphere queries. SetUp builds one hilly terrain, SurfaceAt gives the
 * expected world height at a point, and the tests compare physics results with it. The last test
 * replaces the heights and expects the collider to follow after a step.
 */
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/Terrain.h"

namespace physicstest {
namespace {

using engine::Physics;
using engine::Vector3;

// A 40 x 40 terrain whose corner sits at (-20, 1, -20), with rolling hills up to 3 units.
class TerrainColliders : public PhysicsTest {
 protected:
  void SetUp() override {
    // The base class creates the world and physics that the objects below are added to, so it must
    // run first.
    PhysicsTest::SetUp();
    auto data = std::make_shared<engine::TerrainData>();
    data->SetSize({40, 3, 40});
    // 41 samples a side leave 40 gaps, one for each unit of the terrain's width. The outer loop
    // runs over z, so the samples are stored in rows along x.
    constexpr int n = 41;
    std::vector<float> heights;
    for (int z = 0; z < n; ++z) {
      for (int x = 0; x < n; ++x) heights.push_back(0.5f + 0.25f * std::sin(x * 0.4f) * std::cos(z * 0.3f));
    }
    data->SetHeights(engine::Heightmap::Make(n, heights));
    ground = &Object("Ground", {-20, 1, -20}, 8);
    ground->AddComponent<engine::Terrain>().SetTerrainData(data);
    ground->AddComponent<engine::TerrainCollider>();
    terrain = ground->GetComponent<engine::Terrain>();
  }

  // SampleHeight leaves out the height of the object itself, so the 1.0 at which the ground is
  // placed is added.
  float SurfaceAt(float x, float z) const { return 1.0f + terrain->SampleHeight({x, 0, z}); }

  // Both pointers are borrowed from the scene and are valid while the world lives.
  engine::GameObject* ground = nullptr;
  engine::Terrain* terrain = nullptr;
};

TEST_F(TerrainColliders, RaysDownLandOnTheSampledHeight) {
  for (int i = 0; i < 60; ++i) {
    // Spreads the points over -19 to 19, a unit inside the edges at ±20. For i = 6, 43.86 wraps to
    // 5.86 and x is -13.14. Most points fall between samples, so the collider must interpolate
    // heights as the terrain does.
    const float x = -19.0f + std::fmod(i * 7.31f, 38.0f);
    const float z = -19.0f + std::fmod(i * 3.77f, 38.0f);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, 20, z}, {0, -1, 0}, hit)) << x << ", " << z;
    EXPECT_NEAR(hit.point().y, SurfaceAt(x, z), 2e-3f) << x << ", " << z;
    EXPECT_EQ(hit.collider()->gameObject().name(), "Ground");
  }
}

TEST_F(TerrainColliders, CapsuleBodyRestsOnTheSurfaceAndJumps) {
  engine::GameObject& player = Object("Player", {3, 8, 4}, 9);
  player.AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2, centred on the object
  auto& body = player.AddComponent<engine::Rigidbody>();
  // Keeps the capsule upright on the slope; if it tipped over, its centre would no longer rest one
  // unit up.
  body.SetFreezeRotation(true);
  Steps(150);
  // Half the capsule's height of 2 lies between its centre and the surface.
  const float rest = SurfaceAt(3, 4) + 1.0f;
  EXPECT_NEAR(player.transform().position().y, rest, 0.05f);
  EXPECT_NEAR(body.velocity().magnitude(), 0.0f, 0.05f);

  body.AddForce({0, 5, 0}, engine::ForceMode::Impulse);
  float highest = player.transform().position().y;
  // Up and down take about 2 × 5 / 9.81 = 1.02 seconds, or 51 steps, so 100 leave time to land and
  // settle.
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    highest = std::max(highest, player.transform().position().y);
  }
  // A 5 unit per second jump climbs about 5² / (2 × 9.81) = 1.27 units before it falls back.
  EXPECT_NEAR(highest - rest, 1.27f, 0.1f);
  EXPECT_NEAR(player.transform().position().y, rest, 0.05f);
  EXPECT_EQ(player.transform().rotation(), engine::Quaternion::identity()) << "frozen rotation";
}

TEST_F(TerrainColliders, QueriesTreatEverythingBelowTheSurfaceAsSolid) {
  const float surface = SurfaceAt(0, 0);
  // The sphere's top is still 1.5 units below the surface, so it is found by being inside the
  // ground, not by touching the surface.
  EXPECT_TRUE(Physics::CheckSphere({0, surface - 2.0f, 0}, 0.5f)) << "a sphere under the ground";
  ASSERT_EQ(Physics::OverlapSphere({0, surface - 2.0f, 0}, 0.5f).size(), 1u);
  EXPECT_FALSE(Physics::CheckSphere({0, surface + 1.0f, 0}, 0.5f)) << "a sphere above the ground";
  EXPECT_FALSE(Physics::CheckSphere({0, surface - 2.0f, 0}, 0.5f, 1 << 0)) << "the terrain's layer is left out";
  EXPECT_FALSE(Physics::CheckSphere({30, -10, 0}, 0.5f)) << "beside the terrain nothing is solid";

  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, surface - 1.0f, 0}, {1, 0, 0}, hit)) << "a ray starting underground";
  // Distance 0 means the hit is at the start of the ray, unlike a ray that starts inside a box,
  // which does not see that box.
  EXPECT_EQ(hit.distance(), 0.0f);
  EXPECT_EQ(hit.collider()->gameObject().name(), "Ground");
}

TEST_F(TerrainColliders, ChangedHeightsReachTheColliderAtTheNextStep) {
  auto data = terrain->terrainData();
  // The grid shrinks from 41 to 2 samples a side, so the collider must take on a new resolution as
  // well as new values. All heights are zero, which puts the surface at the object's own y of 1.
  data->SetHeights(engine::Heightmap::Make(2, {0.0f, 0.0f, 0.0f, 0.0f}));
  Steps(1);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point().y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace physicstest
