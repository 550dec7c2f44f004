/*
 * Checks the game's own data files instead of test data: the ad settings must load, and the
 * languages listed below must have every phrase that English has.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/AdNetworkSettings.h"
#include "engine/services/Localization.h"
#include "support/ConsoleLines.h"

namespace {

using engine::LogType;
using test_support::ConsoleLines;

const std::filesystem::path kAssets = ARENA_ASSETS_DIR;

TEST(ProjectDataTest, AdNetworkSettingsLoad) {
  EXPECT_NO_THROW(engine::AdNetworkSettings::Read(kAssets / engine::AdNetworkSettings::kFile));
}

class ProjectLanguageTest : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { engine::Localization::Instance().Clear(); }
};

TEST_P(ProjectLanguageTest, EveryLanguageTheGameSetsHasEveryEnglishPhrase) {
  const auto folder = kAssets / engine::Localization::kFolder;
  // English is parsed directly from the file, so its keys serve as the reference list.
  const auto english = nlohmann::json::parse(std::ifstream(folder / "English.json"));
  ConsoleLines log;  // a missing phrase or language is a warning
  auto& localization = engine::Localization::Instance();
  // Tables left from elsewhere could hide a phrase that the project files lack.
  localization.Clear();
  localization.LoadFolder(folder);
  localization.SetCurrentLanguage(GetParam());
  for (auto it = english.begin(); it != english.end(); ++it) {
    // A missing phrase falls back to English and is not empty, so this check catches only blank
    // texts. The warning check after the loop catches the missing ones.
    EXPECT_FALSE(localization.Translate(it.key()).empty()) << it.key();
  }
  EXPECT_THAT(log.Of(LogType::Warning), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectLanguageTest,
                         ::testing::Values("English", "Russian", "Turkish", "Spanish", "German"));

}  // namespace
