/*
 * Checks how renderers share materials, when they get their own instances, and what bounds a
 * placed mesh reports. The fixture loads one material asset that the tests hand to renderers, then
 * compares pointers to tell the shared asset from an instance. Drawing uses the instance once
 * there is one and the shared material until then. The bounds cases reuse the same fixture with a
 * table of placements, and the last test reaches the same state through scene data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::PrimitiveMesh;
using engine::Vector3;

namespace {

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types are registered before any scene is loaded, because scene data names a component by
    // a type string such as "MeshRenderer".
    engine::RegisterRenderingTypes();
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
    shared = engine::Resources::Load<Material>("Materials/Monster");
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with a null
    // material.
    ASSERT_TRUE(shared);
  }

  MeshRenderer& RendererWithSharedMaterial(const std::string& name) {
    auto& renderer = engine::GameObject::Create(name).AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    return renderer;
  }

  std::unique_ptr<engine::World> world;
  std::shared_ptr<Material> shared;
};

TEST_F(RendererTest, OwnMaterialChangesStayOnThatRenderer) {
  MeshRenderer& flashed = RendererWithSharedMaterial("A");
  MeshRenderer& other = RendererWithSharedMaterial("B");
  const Color original = shared->color();

  // Asking for material() is what creates the instance; the colour then goes to that copy, and
  // both the asset and renderer B keep the original.
  flashed.material()->SetColor(Color::red());
  EXPECT_EQ(flashed.material(), flashed.material());  // made once
  EXPECT_EQ(flashed.material()->color(), Color::red());
  EXPECT_EQ(flashed.material()->name(), "Monster (Instance)");
  EXPECT_EQ(shared->color(), original);
  EXPECT_EQ(flashed.sharedMaterial(), shared);
  EXPECT_EQ(other.drawnMaterials().front(), shared);
  EXPECT_EQ(flashed.drawnMaterials().front(), flashed.material());
}

TEST_F(RendererTest, MaterialsGivesAnInstanceForEverySlot) {
  auto& renderer = engine::GameObject::Create("Robot").AddComponent<engine::SkinnedMeshRenderer>();
  // The same asset fills both slots on purpose: the instances must still differ, so that changing
  // one slot leaves the other alone.
  renderer.SetSharedMaterials({shared, shared});
  const auto instances = renderer.materials();
  ASSERT_EQ(instances.size(), 2u);
  EXPECT_NE(instances[0], instances[1]);
  EXPECT_NE(instances[0], shared);
  // material() is the instance of slot 0, not a further copy.
  EXPECT_EQ(renderer.material(), instances[0]);
}

TEST_F(RendererTest, NewSharedMaterialDropsTheInstances) {
  MeshRenderer& renderer = RendererWithSharedMaterial("A");
  renderer.material()->SetColor(Color::blue());
  auto replacement = std::make_shared<Material>();
  // Setting a shared material throws away the blue instance, so drawing falls back to the
  // replacement itself.
  renderer.SetSharedMaterial(replacement);
  EXPECT_EQ(renderer.drawnMaterials().front(), replacement);
  // This call makes a new instance from the replacement. White is the colour of a default-built
  // material; blue here would mean the old instance had survived.
  EXPECT_EQ(renderer.material()->color(), Color::white());
}

TEST_F(RendererTest, FloatParametersReadZeroUntilSet) {
  auto pixelize = engine::Resources::Load<Material>("Materials/Pixelize");
  ASSERT_TRUE(pixelize);
  EXPECT_EQ(pixelize->shader(), "Hidden/Pixelize");
  EXPECT_FLOAT_EQ(pixelize->GetFloat("_PixelSize"), 4.0f);
  // An unset parameter reads as 0, the same as one set to 0, so HasFloat is the way to tell them
  // apart.
  EXPECT_FALSE(pixelize->HasFloat("_RotationAngle"));
  EXPECT_FLOAT_EQ(pixelize->GetFloat("_RotationAngle"), 0.0f);
  pixelize->SetFloat("_PixelSize", 8.0f);
  pixelize->SetFloat("_RotationAngle", 90.0f);
  EXPECT_FLOAT_EQ(pixelize->GetFloat("_PixelSize"), 8.0f);
  EXPECT_FLOAT_EQ(pixelize->GetFloat("_RotationAngle"), 90.0f);
}

// One placement of a mesh and the world-space box expected from it. Extents are half sizes, so a
// cube of side 1 has extents of 0.5.
struct BoundsCase {
  const char* label;
  PrimitiveMesh mesh;
  Vector3 position;
  Vector3 eulerDegrees;
  Vector3 scale;
  Vector3 center;
  Vector3 extents;
};

// Deriving from RendererTest as well keeps its SetUp, so the world exists before the shape is
// created.
class RendererBoundsTest : public RendererTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(RendererBoundsTest, BoundsFollowThePlacedShape) {
  auto& renderer = engine::GameObject::Create("Shape").AddComponent<MeshRenderer>();
  renderer.SetMesh(GetParam().mesh);
  engine::Transform& t = renderer.transform();
  t.SetPosition(GetParam().position);
  t.SetEulerAngles(GetParam().eulerDegrees);
  t.SetLocalScale(GetParam().scale);
  const engine::Bounds b = renderer.bounds();
  // Rotation goes through sines and cosines, so the results are compared with a tolerance instead
  // of exactly.
  EXPECT_NEAR(b.center.x, GetParam().center.x, 1e-4f);
  EXPECT_NEAR(b.center.y, GetParam().center.y, 1e-4f);
  EXPECT_NEAR(b.center.z, GetParam().center.z, 1e-4f);
  EXPECT_NEAR(b.extents.x, GetParam().extents.x, 1e-4f);
  EXPECT_NEAR(b.extents.y, GetParam().extents.y, 1e-4f);
  EXPECT_NEAR(b.extents.z, GetParam().extents.z, 1e-4f);
}

// The expected extents follow from the unscaled half sizes. The plane is 5 by 0 by 5, so a scale
// of 20 gives 100. The capsule is 1 high and 0.5 wide in half sizes, and 90 degrees about z moves
// the 1 from y to x. For the cube turned 45 degrees, x and z both become 0.5 * cos 45 + 0.5 * sin
// 45 = 0.70711, while y stays 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RendererBoundsTest,
    ::testing::Values(
        BoundsCase{"UnitCube", PrimitiveMesh::Cube, {}, {}, {1, 1, 1}, {}, {0.5f, 0.5f, 0.5f}},
        BoundsCase{"ScaledMovedCube", PrimitiveMesh::Cube, {10, 0, 0}, {}, {2, 1, 4}, {10, 0, 0}, {1, 0.5f, 2}},
        BoundsCase{"ArenaPlane", PrimitiveMesh::Plane, {0, 0, 0}, {}, {20, 1, 20}, {}, {100, 0, 100}},
        BoundsCase{"CapsuleLyingOnItsSide", PrimitiveMesh::Capsule, {}, {0, 0, 90}, {1, 1, 1}, {}, {1, 0.5f, 0.5f}},
        BoundsCase{"CubeTurned45Degrees", PrimitiveMesh::Cube, {}, {0, 45, 0}, {1, 1, 1}, {}, {0.70711f, 0.5f, 0.70711f}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RendererTest, SceneDataNamesTheShapeAndMaterialsAndLeavesTheAssetShared) {
  const auto document = engine::Json::parse(R"({"objects": [{"id": 1, "name": "Ground", "components": [
      {"id": 2, "type": "MeshRenderer", "fields": {"mesh": "Plane", "materials": [{"asset": "Materials/Monster"}]}}]}]})");
  // The loaded objects have to be adopted into the active scene before Find can be expected to see
  // Ground.
  world->AdoptAndActivate(world->activeScene(), engine::SceneLoader::Load(document, "test scene"));
  auto* renderer = engine::GameObject::Find("Ground")->GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->mesh(), PrimitiveMesh::Plane);
  // The pointers are equal, so loading a scene neither copies the asset nor creates an instance
  // for the renderer.
  EXPECT_EQ(renderer->sharedMaterial(), shared);
}

}  // namespace
