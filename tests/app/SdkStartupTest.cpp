// The executable's SDK start: on the shipped settings it starts; without them the program goes
// on, and only a scene that needs the SDK ends the run.
#include "SdkStartup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessRunner.h"
#include "support/ConsoleLines.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Reads a module every frame, as the game's scripts do.
class PrefsReader final : public engine::Behaviour {
 public:
  // Without a started SDK, this call is what ends the run in the tests below.
  void Update() override { brenwick5::VorlenGames::VorlenSDK::Prefs(); }
};

// Fails for a reason of its own, to show that an exception from a script is not in itself taken
// for a missing SDK.
class OtherFailure final : public engine::Behaviour {
 public:
  void Update() override { throw std::logic_error("not the SDK"); }
};

TEST(SdkStartup, StartsOnTheShippedSettings) {
  engine::World world{{.assetsDir = ARENA_ASSETS_DIR}};
  // Made before the SDK start, so that errors logged by that constructor are collected too.
  test_support::ConsoleLines console;
  const arena::SdkStartup sdk;
  EXPECT_TRUE(sdk.started());
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
  engine::GameObject::Create("Reader").AddComponent<PrefsReader>();
  arena::RunHeadless(world, 0.1);
  EXPECT_FALSE(sdk.sdkWasNeeded());
  EXPECT_FALSE(world.application().quitRequested());
}

TEST(SdkStartup, WithoutSettingsTheProgramGoesOnUntilASceneNeedsTheSdk) {
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  test_support::ConsoleLines console;
  const arena::SdkStartup sdk;
  ASSERT_FALSE(sdk.started());
  EXPECT_EQ(console.Of(engine::LogType::Error), (std::vector<std::string>{
                              "The SDK did not start: No BootstrapSettings asset found at \"VorlenSDK/BootstrapSettings\"."}));

  engine::GameObject::Create("Other").AddComponent<OtherFailure>();
  const auto unaffected = arena::RunHeadless(world, 0.1);
  // 0.1 s at 60 frames a second is 6 frames, so the run went its full length despite the throwing
  // script.
  EXPECT_EQ(unaffected.frames, 6);
  EXPECT_FALSE(sdk.sdkWasNeeded());

  engine::GameObject::Create("Reader").AddComponent<PrefsReader>();
  const auto ended = arena::RunHeadless(world, 1.0);
  // A full second would be 60 frames; the first one that reads a module is the last.
  EXPECT_EQ(ended.frames, 1);
  EXPECT_TRUE(sdk.sdkWasNeeded());
}

TEST(SdkStartup, RuntimeAssetsWithoutTheirDefaultTemplatesAreRefusedLikeMissingSettings) {
  // Adjacent literals join into one path, a subfolder of the test data used as an assets folder of
  // its own.
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR "/UnsetPauseTemplate"}};
  test_support::ConsoleLines console;
  const arena::SdkStartup sdk;
  EXPECT_FALSE(sdk.started());
  // Comparing the whole list also shows that nothing else was logged as an error.
  EXPECT_EQ(console.Of(engine::LogType::Error),
            (std::vector<std::string>{"The SDK did not start: RuntimeAssets references no DefaultPauseTemplate."}));
}

}  // namespace
