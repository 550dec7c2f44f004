/*
 * Checks a terrain data asset loaded from the test data folder, then the same type built from
 * JSON, and the rules both must satisfy. The shared fixture registers the types, creates a world
 * and loads one asset, so each of its tests starts from known numbers: a 20 x 10 x 40 terrain with
 * 3 x 3 height samples, which makes cells 10 wide and 20 deep. The parameterised suites cover
 * height interpolation and refused JSON; the latter needs no world, only the registered types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "engine/terrain/TerrainTypes.h"

namespace {

using engine::TerrainData;
using engine::Vector3;

class TerrainDataTest : public ::testing::Test {
 protected:
  // Types are registered and the world given its assets folder before the load, which needs both.
  // Registration runs again for each test, so it has to tolerate repeats. A failed assertion here
  // keeps the test body from running with a null asset.
  void SetUp() override {
    engine::RegisterTerrainTypes();
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
    meadow = engine::Resources::Load<TerrainData>("Terrains/Meadow");
    ASSERT_NE(meadow, nullptr);
  }
  std::unique_ptr<engine::World> world;
  std::shared_ptr<TerrainData> meadow;
};

TEST_F(TerrainDataTest, LoadsItsShapeSplatMapAndLayers) {
  EXPECT_EQ(meadow->size(), (Vector3{20, 10, 40}));
  EXPECT_EQ(meadow->heightmapResolution(), 3);
  EXPECT_FLOAT_EQ(meadow->GetHeight(1, 1), 5.0f);
  // Heights are stored as fractions of the terrain's height, 0 to 1, and returned scaled by
  // size.y, so a stored 1 reads as 10 here.
  EXPECT_FLOAT_EQ(meadow->GetHeight(2, 1), 10.0f);
  EXPECT_EQ(meadow->alphamapWidth(), 2);
  EXPECT_EQ(meadow->alphamapHeight(), 2);
  ASSERT_EQ(meadow->alphamapLayers(), 2);
  const auto cell = meadow->GetAlphamapWeights(0, 1);  // column 0, row 1
  EXPECT_FLOAT_EQ(cell[0], 0.2f);
  EXPECT_FLOAT_EQ(cell[1], 0.8f);
  ASSERT_EQ(meadow->terrainLayers().size(), 2u);
  EXPECT_EQ(meadow->terrainLayers()[0], engine::Resources::Load<engine::TerrainLayer>("Terrains/Grass"))
      << "layers are shared assets";
  // Both indices are one past the end: the columns are 0 and 1, the height samples 0 to 2. Reads
  // by index throw, whereas sampling by position clamps.
  EXPECT_THROW(meadow->GetAlphamapWeights(2, 0), std::out_of_range);
  EXPECT_THROW(meadow->GetHeight(3, 0), std::out_of_range);
}

struct SampleCase {
  const char* name;
  float x;
  float z;
  float height;
};

class SampleHeights : public TerrainDataTest, public ::testing::WithParamInterface<SampleCase> {};

// Each cell splits along its diagonal from (x + 1, z) to (x, z + 1); heights interpolate within
// the triangle on either side of it.
TEST_P(SampleHeights, InterpolateOverTheCellTriangles) {
  EXPECT_NEAR(meadow->SampleHeight(GetParam().x, GetParam().z), GetParam().height, 1e-4f);
}

// The two triangle cases tell this scheme from a bilinear one. In the first cell only the far
// corner is raised, to 5. At (2.5, 5), a quarter along both sides, the lower triangle does not
// touch that corner and gives 0; bilinear would give 0.3125. At (7.5, 15) the upper triangle gives
// 5 - 0.25 * 5 - 0.25 * 5 = 2.5, not 2.8125.
INSTANTIATE_TEST_SUITE_P(Points, SampleHeights,
                         ::testing::Values(SampleCase{"Corner", 0, 0, 0},
                                           SampleCase{"Sample", 10, 20, 5},
                                           SampleCase{"LowerTriangle", 2.5f, 5, 0},
                                           SampleCase{"UpperTriangle", 7.5f, 15, 2.5f},
                                           SampleCase{"OnTheDiagonal", 15, 10, 2.5f},
                                           SampleCase{"FarEdge", 20, 40, 10},
                                           SampleCase{"ClampedBeyondTheEdge", 30, 20, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainDataTest, TheTerrainSamplesAtItsPositionIgnoringTheQueryHeight) {
  engine::GameObject& object = engine::GameObject::Create("Meadow");
  object.transform().SetPosition({-10, 3, 100});
  auto& terrain = object.AddComponent<engine::Terrain>();
  EXPECT_EQ(terrain.SampleHeight({0, 0, 0}), 0.0f) << "no data, no height";
  terrain.SetTerrainData(meadow);
  // Subtracting the terrain's position gives (10, 20), the middle sample, hence 5. The terrain's
  // own y of 3 is not added to the result either.
  EXPECT_NEAR(terrain.SampleHeight({0, 500, 120}), 5.0f, 1e-4f);
}

// A changed shape version is how a holder of derived data can tell that it is stale.
TEST_F(TerrainDataTest, CodeCanReshapeItAndCopiesSeeTheChange) {
  const auto before = meadow->shapeVersion();
  // Values run along x first, then z, so this is a slope from 0 to 1 across x. Halfway, at x = 10
  // of 20, it gives 0.5 * 10 = 5; with the axes swapped it would give 0.
  meadow->SetHeights(engine::Heightmap::Make(2, {0, 1, 0, 1}));
  EXPECT_NE(meadow->shapeVersion(), before);
  EXPECT_NEAR(meadow->SampleHeight(10, 0), 5.0f, 1e-4f);
  EXPECT_THROW(meadow->SetSize({0, 1, 1}), std::invalid_argument);
  // A resolution of 2 needs 2 * 2 = 4 heights, each from 0 to 1. The alphamap needs width * height
  // * layers weights, here 1 * 1 * 2 = 2.
  EXPECT_THROW(engine::Heightmap::Make(2, {0, 1, 0}), std::invalid_argument);
  EXPECT_THROW(engine::Heightmap::Make(2, {0, 1, 0, 2}), std::invalid_argument);
  EXPECT_THROW(engine::Alphamap::Make(1, 1, 2, {1}), std::invalid_argument);
}

struct BadField {
  const char* name;
  const char* field;
  const char* json;
};

class BadTerrainData : public ::testing::TestWithParam<BadField> {};

TEST_P(BadTerrainData, IsRefusedWithAMessageNamingTheProblem) {
  engine::RegisterTerrainTypes();
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("TerrainData");
  ASSERT_NE(type, nullptr);
  auto asset = type->CreateAsset();
  engine::LoadContext ctx("test");
  // The case becomes an object with a single field. The text must be valid JSON, since parsing
  // happens outside the expectation and only the field reader is meant to throw.
  const auto fields = nlohmann::json::parse(std::string("{\"") + GetParam().field + "\": " + GetParam().json + "}");
  EXPECT_THROW(type->fields().ReadAll(*asset, fields, ctx), engine::SceneLoadError);
}

// Counts must match exactly: resolution 3 needs 9 heights, and 2 x 1 cells with 2 layers need 4
// weights. Leaving the heights out is legal, so the cases without them fail only for their
// resolution or their unknown key.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTerrainData,
    ::testing::Values(BadField{"TooFewHeights", "heightmap", R"({"resolution": 3, "heights": [0, 0]})"},
                      BadField{"ResolutionOne", "heightmap", R"({"resolution": 1})"},
                      BadField{"HeightAboveOne", "heightmap", R"({"resolution": 2, "heights": [0, 0, 0, 2]})"},
                      BadField{"UnknownHeightmapKey", "heightmap", R"({"resolution": 2, "scale": 1})"},
                      BadField{"TooFewWeights", "alphamap", R"({"width": 2, "height": 1, "layers": 2, "weights": [1]})"},
                      BadField{"NoCells", "alphamap", R"({"width": 0, "height": 1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Omitted heights mean zero everywhere, and omitted weights give layer 0 full weight in a cell and
// the other layers none. Cell (3, 3) is the last one of the 4 x 4 map.
TEST_F(TerrainDataTest, AHeightmapWithoutHeightsIsFlat) {
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("TerrainData");
  auto asset = std::static_pointer_cast<TerrainData>(type->CreateAsset());
  engine::LoadContext ctx("test");
  type->fields().ReadAll(*asset, nlohmann::json::parse(R"({"heightmap": {"resolution": 5},
                                                           "alphamap": {"width": 4, "height": 4, "layers": 3}})"),
                         ctx);
  EXPECT_EQ(asset->heightmapResolution(), 5);
  EXPECT_EQ(asset->SampleHeight(50, 50), 0.0f);
  const auto cell = asset->GetAlphamapWeights(3, 3);
  EXPECT_EQ(cell[0], 1.0f) << "all layer 0";
  EXPECT_EQ(cell[2], 0.0f);
}

}  // namespace
