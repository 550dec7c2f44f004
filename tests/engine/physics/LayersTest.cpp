/*
 * Checks how layer names, ignored pairs and masks are read from JSON and looked up. The tests on
 * the Layers fixture go through the static LayerMask calls and the live physics world, so their
 * answers depend on the data folder the fixture loads. The others hand LayerSettings a folder path
 * or inline JSON directly. Two tables drive the parsers: one lists files that must be refused, the
 * other lists the accepted forms of a mask.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneLoadError.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerSettings.h"
#include "PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::LayerMask;
using engine::LayerSettings;
using Layers = PhysicsTest;

TEST_F(Layers, NamesComeFromTheProjectsLayerFile) {
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Ghost"), 10);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "unnamed layers have no name to find";
  EXPECT_EQ(LayerMask::LayerToName(9), "Player");
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  // A number past the last layer gives the same empty name as the unnamed layer 3, not an error.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // The unknown name adds no bit, so the result is 256 + 512 = 768. In scene data such a name is
  // an error instead, as AMaskNamingAnUnknownLayerIsRefused shows.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Player", "Nowhere"}), (1 << 8) | (1 << 9));
}

TEST_F(Layers, IgnoredPairsClearBothSidesOfTheMatrix) {
  const LayerSettings& layers = physics->layers();
  // The pair is asked in both orders, since a matrix with one side cleared would make the answer
  // depend on which layer comes first.
  EXPECT_FALSE(layers.Collide(10, 8));
  EXPECT_FALSE(layers.Collide(8, 10));
  EXPECT_FALSE(layers.Collide(10, 10));
  EXPECT_TRUE(layers.Collide(10, 9));
  EXPECT_TRUE(layers.Collide(8, 8));
}

TEST(LayerDefaults, AFolderWithoutALayerFileHasTheBuiltInNamesAndCollidesEverything) {
  const LayerSettings& layers = LayerSettings::ForAssets("/nonexistent/assets");
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(layers.NameToLayer("UI"), 5);
  // ~0u has all 32 bits set, so without a file no layer ignores another or itself.
  for (int a = 0; a < LayerSettings::kLayerCount; ++a) EXPECT_EQ(layers.CollisionMask(a), ~0u) << a;
}

struct BadLayers {
  const char* name;
  const char* json;
};

class BadLayerFiles : public ::testing::TestWithParam<BadLayers> {};

TEST_P(BadLayerFiles, AreRefusedNamingTheFile) {
  try {
    LayerSettings::Parse(nlohmann::json::parse(GetParam().json), "ProjectSettings/Layers.json");
    // Without this line a file that parses without throwing would let the test pass.
    FAIL() << "accepted";
  } catch (const engine::SceneLoadError& e) {
    // rfind with start position 0 can match only at the front, so a result of 0 means the message
    // begins with the file name.
    EXPECT_EQ(std::string(e.what()).rfind("ProjectSettings/Layers.json: ", 0), 0u) << e.what();
  }
}

// The TooManyLayers row holds 33 names, one more than a 32-bit mask has room for. The lambda turns
// the name field into the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayerFiles,
    ::testing::Values(BadLayers{"UnknownKey", R"({"tags": []})"},
                      BadLayers{"TooManyLayers", R"({"layers": ["a","b","c","d","e","f","g","h","i","j","k","l","m","n",
                                 "o","p","q","r","s","t","u","v","w","x","y","z","aa","ab","ac","ad","ae","af","ag"]})"},
                      BadLayers{"RepeatedName", R"({"layers": ["Default", "Default"]})"},
                      BadLayers{"NameNotAString", R"({"layers": [1]})"},
                      BadLayers{"PairOfUnknownLayer", R"({"layers": ["Default"], "ignoredCollisions": [["Default", "X"]]})"},
                      BadLayers{"PairOfThree", R"({"ignoredCollisions": [["Default", "UI", "Water"]]})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MaskCase {
  const char* name;
  const char* json;
  int mask;
};

// Names are resolved against the fixture's layers, so the fixture stays the base.
// WithParamInterface adds the parameter without bringing in a second ::testing::Test.
class LayerMaskData : public Layers, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LayerMaskData, ReadsANumberOrLayerNames) {
  LayerMask mask;
  engine::LoadContext ctx("test");
  engine::FieldCodec<LayerMask>::Read(nlohmann::json::parse(GetParam().json), mask, ctx);
  EXPECT_EQ(mask.value, GetParam().mask);
}

// The Number and Names rows reach the same 768 by different routes, and -1 is the mask with every
// bit set.
INSTANTIATE_TEST_SUITE_P(Forms, LayerMaskData,
                         ::testing::Values(MaskCase{"Number", "768", 768}, MaskCase{"Everything", "-1", -1},
                                           MaskCase{"Names", R"(["Ground", "Player"])", (1 << 8) | (1 << 9)},
                                           MaskCase{"NoNames", "[]", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ground is a known layer, so the refusal can come only from Lava.
TEST_F(Layers, AMaskNamingAnUnknownLayerIsRefused) {
  LayerMask mask;
  engine::LoadContext ctx("test");
  EXPECT_THROW(engine::FieldCodec<LayerMask>::Read(nlohmann::json::parse(R"(["Ground", "Lava"])"), mask, ctx),
               engine::SceneLoadError);
}

}  // namespace
}  // namespace physicstest
