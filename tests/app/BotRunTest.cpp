// The real executable played by its bot, over a data folder of its own. Checks that wait for
// content follow the data: the menu's once the build list names it, the kills' once the first map
// has its level-up panel's weapons, the saved record's once there are kills, and the record on the
// menu of a second run once the first visited the menu.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/TemporaryFolder.h"

namespace {

// Ten simulated minutes: some fifteen real seconds in the dev and sanitizer builds.
constexpr int kGameSeconds = 600;
constexpr const char* kFirstMap = "Arena1";

struct BotRun {
  int exitStatus = -1;
  std::map<std::string, std::string> summary;  // "name: value" lines
};

BotRun PlayBot(const std::filesystem::path& data, int seconds, int seed) {
  const std::string command = std::string(ARENA_EXECUTABLE) + " --headless --bot --seconds " + std::to_string(seconds) +
                              " --seed " + std::to_string(seed) + " --data-dir " + data.string() + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) throw std::runtime_error("popen");
  std::string text;
  std::array<char, 4096> chunk;
  while (std::fgets(chunk.data(), chunk.size(), out) != nullptr) text.append(chunk.data());
  const int status = pclose(out);
  BotRun run;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (const auto colon = line.find(": "); colon != std::string::npos) {
      run.summary[line.substr(0, colon)] = line.substr(colon + 2);
    }
  }
  return run;
}

std::string ReadAsset(const std::string& path) {
  std::ifstream in(std::filesystem::path(ARENA_ASSETS_DIR) / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(BotRun, TenMinutesOfPlayEndWithTheSummaryAndARecordTheNextRunShows) {
  test_support::TemporaryFolder data;
  const BotRun run = PlayBot(data.path(), kGameSeconds, 20261227);
  ASSERT_EQ(run.exitStatus, 0);
  for (const char* field : {"scenes visited", "menu record", "kills", "highest level", "deaths", "revivals", "simulated seconds",
                            "real seconds", "state hash"}) {
    EXPECT_TRUE(run.summary.contains(field)) << field;
  }
  const std::string scenes = run.summary.at("scenes visited");
  EXPECT_TRUE(Contains(scenes, kFirstMap)) << scenes;
  EXPECT_EQ(run.summary.at("simulated seconds"), std::to_string(kGameSeconds) + ".00");
  EXPECT_EQ(run.summary.at("state hash").size(), 16u);
  if (Contains(ReadAsset("Scenes/BuildList.json"), "\"Menu\"")) {
    EXPECT_TRUE(Contains(scenes, "Menu")) << scenes;
  }

  const int kills = std::stoi(run.summary.at("kills"));
  if (Contains(ReadAsset(std::string("Scenes/") + kFirstMap + ".json"), "\"WeaponControl\"")) {
    EXPECT_GT(kills, 0);
  }
  if (kills == 0) return;
  // The record is kept in the prefs' default container, one JSON text.
  const auto store = engine::SqliteKeyValueStore::Open(data.path() / engine::DataFolder::kStoreFileName);
  const auto container = store->GetString("json-data");
  ASSERT_TRUE(container.has_value());
  const auto values = nlohmann::json::parse(*container);
  ASSERT_TRUE(values.contains("recordKill")) << *container;
  EXPECT_EQ(values["recordKill"], kills);
  EXPECT_EQ(values.value("killscore", -1), kills) << *container;

  if (!Contains(scenes, "Menu")) return;
  const BotRun again = PlayBot(data.path(), 20, 1);
  ASSERT_EQ(again.exitStatus, 0);
  EXPECT_EQ(again.summary.at("menu record"), std::to_string(kills)) << "the menu shows the saved record";
}

// Seed 3's minute ends in this state in the dev, sanitizer and release builds alike: nothing in a
// run depends on timing, addresses or the order threads finish in. A change to the game's rules
// or data moves it; check it in all three builds before writing the new value here.
constexpr const char* kSeedThreeHash = "6c76a0cebad917a1";

TEST(BotRun, TheSameSeedGivesTheSameStateHashAndAnotherSeedAnother) {
  auto hashOf = [](int seed) {
    test_support::TemporaryFolder data;
    const BotRun run = PlayBot(data.path(), 60, seed);
    EXPECT_EQ(run.exitStatus, 0);
    return run.summary.contains("state hash") ? run.summary.at("state hash") : std::string();
  };
  const std::string first = hashOf(3);
  EXPECT_EQ(first, kSeedThreeHash);
  EXPECT_EQ(hashOf(3), first);
  EXPECT_NE(hashOf(4), first);
}
