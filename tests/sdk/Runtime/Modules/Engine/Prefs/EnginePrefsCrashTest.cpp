// A game saving important values through the prefs containers, killed at a random moment, again
// and again on the same store: every container must load at the next start, hold a set of values
// that were written together, and lose no save that the writer saw confirmed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"
#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/ConsoleLines.h"
#include "support/KillAtRandom.h"
#include "support/TemporaryFolder.h"

namespace {

using brenwick5::VorlenGames::EngineModules::EnginePrefs;
using test_support::ConsoleLines;
using test_support::TemporaryFolder;

constexpr std::array<const char*, 3> kContainers{"json-data", "progress", "settings"};
constexpr int kKills = 20;
constexpr int kCountersPerRun = 1'000'000;

std::size_t ContainerOf(int counter) { return static_cast<std::size_t>(counter) % kContainers.size(); }
std::string TextOf(int counter) {
  std::string text("v");
  text += std::to_string(counter);
  text.append(static_cast<std::size_t>(counter % 200), 'p');
  return text;
}
float FractionOf(int counter) { return static_cast<float>(counter % 4096) * 0.25f; }

// Child side: the other values change without the flag and reach the store with the important
// counter; the counter is confirmed once its set has returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int firstCounter, int confirmations) {
  const auto store = engine::SqliteKeyValueStore::Open(file);
  EnginePrefs prefs(*store);
  for (int counter = firstCounter;; ++counter) {
    auto& container = prefs[kContainers[ContainerOf(counter)]];
    container.SetString("text", TextOf(counter), false);
    container.SetFloat("fraction", FractionOf(counter), false);
    container.SetFloat("nan", std::numeric_limits<float>::quiet_NaN(), false);
    if (!container.SetInt("counter", counter, true)) _exit(4);
    test_support::Confirm(confirmations, counter);
  }
}

TEST(EnginePrefsCrashTest, EveryContainerLoadsWithValuesThatWereSavedTogether) {
  TemporaryFolder folder;
  const auto file = folder.path() / "prefs.sqlite3";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  // Each container's counter when it was last loaded; absent until first saved.
  std::array<std::optional<int>, kContainers.size()> before{};

  for (int attempt = 1; attempt <= kKills; ++attempt) {
    SCOPED_TRACE("kill " + std::to_string(attempt));
    const test_support::KilledRun run = test_support::KillAtRandom(
        [&](int confirmations) { SaveUntilKilled(file, attempt * kCountersPerRun, confirmations); }, random);
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "saver ended by itself: " << run.status;
    ASSERT_FALSE(run.confirmed.empty());

    std::array<std::optional<int>, kContainers.size()> lastConfirmed{};
    for (int counter : run.confirmed) lastConfirmed[ContainerOf(counter)] = counter;
    const int inFlight = run.confirmed.back() + 1;

    ConsoleLines console;
    const auto store = engine::SqliteKeyValueStore::Open(file);
    EnginePrefs prefs(*store);
    for (std::size_t index = 0; index < kContainers.size(); ++index) {
      SCOPED_TRACE(kContainers[index]);
      auto& container = prefs[kContainers[index]];
      std::optional<int> counter;
      if (container.HasKey("counter")) {
        counter = container.GetInt("counter", -1);
        EXPECT_EQ(container.GetString("text", ""), TextOf(*counter));
        EXPECT_EQ(container.GetFloat("fraction", -1.0f), FractionOf(*counter));
        EXPECT_TRUE(std::isnan(container.GetFloat("nan", 0.0f)));
      }
      // The last confirmed save, or the one before this run when it confirmed none here, or the
      // save in flight when the kill came.
      std::set<std::optional<int>> allowed{lastConfirmed[index] ? lastConfirmed[index] : before[index]};
      if (ContainerOf(inFlight) == index) allowed.insert(inFlight);
      EXPECT_TRUE(allowed.contains(counter)) << "counter " << counter.value_or(-1);
      before[index] = counter;
    }
    // Every container read cleanly: no fallback line, nothing kept aside, no store moved aside.
    EXPECT_TRUE(console.lines.empty()) << console.lines.front().text;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

}  // namespace
