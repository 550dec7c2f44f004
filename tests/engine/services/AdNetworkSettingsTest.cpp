/*
 * Checks that ad network settings are read from a JSON file over built-in defaults, and that a
 * faulty file is refused with an error naming it. A missing file is not a fault and yields the
 * defaults.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneLoadError.h"
#include "engine/services/AdNetworkSettings.h"
#include "support/TemporaryFolder.h"

namespace {

using test_support::TemporaryFolder;

// The temporary stream is closed at the end of the statement, so the text is on disk before Read
// opens the file.
void Write(const std::filesystem::path& file, const char* text) { std::ofstream(file) << text; }

TEST(AdNetworkSettingsTest, FileOverridesOnlyTheKeysItNames) {
  const auto settings =
      engine::AdNetworkSettings::Read(std::filesystem::path(ARENA_TEST_DATA_DIR) / engine::AdNetworkSettings::kFile);
  EXPECT_FLOAT_EQ(settings.initDelaySeconds, 2.0f);
  EXPECT_FALSE(settings.rewardedAvailable);
  EXPECT_TRUE(settings.interstitialAvailable);
  // The file does not name this key, so the value is compared with a default-built struct and the
  // test survives a change of the default.
  EXPECT_FLOAT_EQ(settings.adSeconds, engine::AdNetworkSettings{}.adSeconds);
}

TEST(AdNetworkSettingsTest, MissingFileGivesTheDefaults) {
  TemporaryFolder folder;
  const auto settings = engine::AdNetworkSettings::Read(folder.path() / "none.json");
  EXPECT_TRUE(settings.reportsInitialization);
  EXPECT_FALSE(settings.showFails);
}

class AdNetworkSettingsRefusalTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AdNetworkSettingsRefusalTest, FaultyFileIsRefusedNamingIt) {
  TemporaryFolder folder;
  Write(folder.path() / "AdNetworkSimulator.json", GetParam());
  try {
    engine::AdNetworkSettings::Read(folder.path() / "AdNetworkSimulator.json");
    FAIL() << "accepted " << GetParam();
  } catch (const engine::SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("AdNetworkSimulator.json"), std::string::npos) << e.what();
  }
}

// The faults are, in order, an unknown key, a negative duration, a text where a boolean belongs,
// an array instead of an object, and JSON that breaks off.
INSTANTIATE_TEST_SUITE_P(Files, AdNetworkSettingsRefusalTest,
                         ::testing::Values(R"({"initDelay": 1})", R"({"adSeconds": -1})", R"({"showFails": "yes"})",
                                           R"([1, 2])", R"({"loadDelaySeconds": )"));

}  // namespace
