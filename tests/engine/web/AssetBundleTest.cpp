/*
 * Loads bundles from memory and checks the objects made from them: lookup by name and type,
 * rejection of bad entries, and who keeps an asset alive after unloading. The lifetime tests pair
 * a non-owning Ref, which turns false once its clip is destroyed, with shared pointers that do own
 * one. Every test needs the audio types registered first, which the fixture does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/web/AssetBundle.h"
#include "engine/web/AssetBundleFormat.h"
#include "engine/web/ContentDecodeError.h"
#include "support/TestBundles.h"

using engine::AssetBundle;
using engine::AudioClip;
using ::testing::ElementsAre;

namespace {

class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::RegisterAudioTypes(); }

  // As a member it is built before SetUp runs, so the world exists before the types are
  // registered.
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
};

TEST_F(AssetBundleTest, MakesEveryEntryAndHandsOutTheSameObject) {
  auto bundle = AssetBundle::LoadFromMemory(web_test::TwoClipBundle(), "sounds");
  EXPECT_EQ(bundle->name(), "sounds");
  EXPECT_THAT(bundle->GetAllAssetNames(), ElementsAre("Hit", "Miss"));
  auto hit = bundle->LoadAsset<AudioClip>("Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "Hit");
  EXPECT_FLOAT_EQ(hit->length(), 0.25f);
  // Compares pointers, so an equal copy of the clip would not pass.
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("Hit"), hit);
  EXPECT_EQ(bundle->LoadAllAssets<AudioClip>().size(), 2u);
}

TEST_F(AssetBundleTest, AnswersNullForAMissingNameOrAnotherType) {
  auto bundle = AssetBundle::LoadFromMemory(web_test::TwoClipBundle(), "sounds");
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("Nothing"), nullptr);
  // "Hit" exists but is an AudioClip; asking for it as another type gives null rather than an
  // exception.
  EXPECT_EQ(bundle->LoadAsset<engine::AudioMixer>("Hit"), nullptr);
  EXPECT_FALSE(bundle->Contains("Nothing"));
  EXPECT_TRUE(bundle->Contains("Miss"));
}

struct BrokenEntry {
  const char* what;
  engine::AssetBundleEntry entry;
};

class AssetBundleRejects : public AssetBundleTest, public ::testing::WithParamInterface<BrokenEntry> {};

TEST_P(AssetBundleRejects, TheWholeBundle) {
  // Write runs outside the expectation, so each broken entry must still be acceptable to the
  // container and fail only when its object is made. The good entry in front shows that one bad
  // entry costs the whole bundle.
  const std::string bytes = engine::AssetBundleFormat::Write({{"Fine", "AudioClip", "{}"}, GetParam().entry});
  EXPECT_THROW(AssetBundle::LoadFromMemory(bytes, "b"), engine::ContentDecodeError);
}

// The deeply nested case has 100000 matched brackets, so its depth has to end in a decode error
// too, not in an exhausted stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundleRejects,
    ::testing::Values(BrokenEntry{"UnknownType", {"x", "NoSuchType", "{}"}},
                      BrokenEntry{"ComponentType", {"x", "AudioSource", "{}"}},
                      BrokenEntry{"NotJson", {"x", "AudioClip", "{length"}},
                      BrokenEntry{"NotAnObject", {"x", "AudioClip", "[1, 2]"}},
                      BrokenEntry{"NestedTooDeeply",
                                  {"x", "AudioClip", R"({"length": )" + std::string(100000, '[') + std::string(100000, ']') + "}"}},
                      BrokenEntry{"UnknownField", {"x", "AudioClip", R"({"pitch": 2})"}},
                      BrokenEntry{"WrongFieldType", {"x", "AudioClip", R"({"length": "long"})"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Handles name objects without owning them, so they show whether an asset still exists.
TEST_F(AssetBundleTest, UnloadKeepingObjectsLeavesTheirHandlesValid) {
  auto bundle = AssetBundle::LoadFromMemory(web_test::TwoClipBundle(), "sounds");
  // The shared pointer returned by LoadAsset is a temporary that dies with this statement, so hit
  // does not keep the clip alive.
  const engine::Ref<AudioClip> hit = bundle->LoadAsset<AudioClip>("Hit").get();
  bundle->Unload(false);
  EXPECT_TRUE(bundle->isUnloaded());
  // The bundle stops answering for its assets even though the clips themselves still exist.
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("Hit"), nullptr);
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  EXPECT_TRUE(hit);
}

TEST_F(AssetBundleTest, UnloadWithObjectsDestroysThoseNobodyHolds) {
  auto bundle = AssetBundle::LoadFromMemory(web_test::TwoClipBundle(), "sounds");
  const engine::Ref<AudioClip> hit = bundle->LoadAsset<AudioClip>("Hit").get();
  // This owner outlasts the unload, so "Miss" stays readable below while "Hit", which has none, is
  // destroyed.
  const std::shared_ptr<AudioClip> heldMiss = bundle->LoadAsset<AudioClip>("Miss");
  bundle->Unload(true);
  EXPECT_FALSE(hit);
  EXPECT_FLOAT_EQ(heldMiss->length(), 0.5f);
}

TEST_F(AssetBundleTest, UnloadWithObjectsAfterAPlainUnloadStillLetsGo) {
  auto bundle = AssetBundle::LoadFromMemory(web_test::TwoClipBundle(), "sounds");
  const engine::Ref<AudioClip> hit = bundle->LoadAsset<AudioClip>("Hit").get();
  bundle->Unload(false);
  // The second call has to work on a bundle already unloaded: the clips kept by the first are
  // released only now.
  bundle->Unload(true);
  EXPECT_FALSE(hit);
}

}  // namespace
