/*
 * Checks how a project's settings files are read and how the game's services take them over. The
 * fixture writes a small valid project into a temporary folder, and a test then replaces or
 * removes single files before calling ProjectData::Read. Physics and ad settings come back in the
 * returned data, while the texts land in the process-wide Localization instance.
 */
#include "ProjectData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameServices.h"
#include "engine/core/SceneLoadError.h"
#include "engine/services/Services.h"
#include "engine/services/Localization.h"
#include "support/TemporaryFolder.h"

using ::testing::HasSubstr;

namespace {

class ProjectDataTest : public ::testing::Test {
 protected:
  // A small project with every file valid.
  void SetUp() override {
    Write("ProjectSettings/Layers.json", R"({"layers": ["Default", "", "", "", "", "", "", "", "Ground"]})");
    Write("ProjectSettings/Physics.json", R"({"queriesHitTriggers": true})");
    Write("Localization/English.json", R"({"menu.play": "Play"})");
    Write("Services/AdNetworkSimulator.json", R"({"adSeconds": 2})");
  }
  // The Localization instance outlives the fixture, so texts read by one test would otherwise
  // still be there in the next.
  void TearDown() override { engine::Localization::Instance().Clear(); }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((assets.path() / path).parent_path());
    // The stream is a temporary that truncates an existing file and closes it at the end of the
    // statement, so the text is complete on disk before a test reads it.
    std::ofstream(assets.path() / path) << text;
  }

  test_support::TemporaryFolder assets;
};

TEST_F(ProjectDataTest, ReadsEverySettingsFileOfTheProject) {
  // False differs from the default, so the check below passes only if the file was really read.
  Write("ProjectSettings/Physics.json", R"({"queriesHitTriggers": false})");
  const arena::ProjectData data = arena::ProjectData::Read(assets.path());
  EXPECT_FALSE(data.physics.queriesHitTriggers);
  EXPECT_EQ(data.adNetwork.adSeconds, 2.0f);
  EXPECT_EQ(engine::Localization::Instance().Translate("menu.play"), "Play");
}

TEST_F(ProjectDataTest, QueriesHitTriggersByDefault) {
  std::filesystem::remove(assets.path() / "ProjectSettings/Physics.json");
  EXPECT_TRUE(arena::ProjectData::Read(assets.path()).physics.queriesHitTriggers);
}

TEST_F(ProjectDataTest, ADamagedFileIsRefusedByName) {
  struct Case {
    const char* path;
    const char* text;
    const char* named;
  };
  // In order: a repeated layer name, JSON cut short, a number for a boolean, a misspelt key, a
  // number for a text, no JSON at all, a negative duration, and 1e39, which is beyond the largest
  // float of about 3.4e38.
  const Case cases[] = {
      {"ProjectSettings/Layers.json", R"({"layers": ["Default", "Default"]})", "ProjectSettings/Layers.json"},
      {"ProjectSettings/Layers.json", "{\"layers\": [", "ProjectSettings/Layers.json"},
      {"ProjectSettings/Physics.json", R"({"queriesHitTriggers": 1})", "ProjectSettings/Physics.json"},
      {"ProjectSettings/Physics.json", R"({"queriesHitTrigger": true})", "ProjectSettings/Physics.json"},
      {"Localization/German.json", R"({"menu.play": 5})", "Localization/German.json"},
      {"Localization/English.json", "Play", "Localization/English.json"},
      {"Services/AdNetworkSimulator.json", R"({"adSeconds": -1})", "AdNetworkSimulator.json"},
      {"Services/AdNetworkSimulator.json", R"({"adSeconds": 1e39})", "AdNetworkSimulator.json"},
  };
  for (const Case& c : cases) {
    // Rewrites the valid files, so the one written next is the only damaged file in the project.
    SetUp();
    Write(c.path, c.text);
    try {
      (void)arena::ProjectData::Read(assets.path());
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.path << ": " << c.text;
    } catch (const engine::SceneLoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.named)) << c.text;
    }
    // German.json is not among the files SetUp rewrites and would spoil the following cases if it
    // stayed. The Services folder can stay, because its only file is overwritten each round.
    std::filesystem::remove_all(assets.path() / "ProjectSettings");
    std::filesystem::remove_all(assets.path() / "Localization");
  }
}

TEST_F(ProjectDataTest, TheGamesOwnProjectDataReads) {
  EXPECT_TRUE(arena::ProjectData::Read(ARENA_ASSETS_DIR).physics.queriesHitTriggers);
  EXPECT_TRUE(engine::Localization::Instance().HasLanguage("Turkish"));
}

TEST_F(ProjectDataTest, ServicesTakeTheSettingsAndHandBackTheProviderTheyReplaced) {
  Write("ProjectSettings/Physics.json", R"({"queriesHitTriggers": false})");
  engine::World world({.assetsDir = assets.path()});
  // Clears the provider first, so that the one handed back after the block is known to be none;
  // the earlier one is kept for the last line.
  engine::IAdvertising* before = engine::Services::SetAdvertising(nullptr);
  {
    arena::GameServices services(world, arena::ProjectData::Read(assets.path()));
    EXPECT_FALSE(services.physics().queriesHitTriggers());
    EXPECT_EQ(&engine::Services::Advertising(), &services.adNetwork());
  }
  // The services have been destroyed at the end of the block and put back the null they replaced,
  // so asking for a provider throws.
  EXPECT_THROW((void)engine::Services::Advertising(), std::logic_error) << "no provider left dangling";
  engine::Services::SetAdvertising(before);
}

}  // namespace
