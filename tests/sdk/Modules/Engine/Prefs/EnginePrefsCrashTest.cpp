// A game saving important values through the prefs containers, killed at a random moment, again
// and again on the same store: every container must load at the next start, hold a set of values
// that were written together, and lose no save that the writer saw confirmed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Common/TestSupport/ConsoleLines.h"
#include "Common/TestSupport/TemporaryFolder.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"
#include "engine/prefs/SqliteKeyValueStore.h"

namespace {

using brenwick5::VorlenGames::EngineModules::EnginePrefs;
using sdk_modules_test::ConsoleLines;
using sdk_modules_test::TemporaryFolder;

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
// counter; the counter is confirmed through the pipe once its set has returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int firstCounter, int confirmations) {
  try {
    const auto store = engine::SqliteKeyValueStore::Open(file);
    EnginePrefs prefs(*store);
    for (int counter = firstCounter;; ++counter) {
      auto& container = prefs[kContainers[ContainerOf(counter)]];
      container.SetString("text", TextOf(counter), false);
      container.SetFloat("fraction", FractionOf(counter), false);
      container.SetFloat("nan", std::numeric_limits<float>::quiet_NaN(), false);
      if (!container.SetInt("counter", counter, true)) _exit(4);
      if (write(confirmations, &counter, sizeof counter) != sizeof counter) _exit(2);
    }
  } catch (...) {
    _exit(3);
  }
}

std::vector<int> ReadConfirmations(int fd, bool untilEnd) {
  std::vector<int> counters;
  std::string bytes;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (!untilEnd && bytes.size() >= sizeof(int)) break;
  }
  for (std::size_t i = 0; i + sizeof(int) <= bytes.size(); i += sizeof(int)) {
    int counter = 0;
    std::memcpy(&counter, bytes.data() + i, sizeof counter);
    counters.push_back(counter);
  }
  return counters;
}

struct SaverRun {
  std::vector<int> confirmed;
  int status = 0;
};

SaverRun KillSaverAtRandom(const std::filesystem::path& file, int firstCounter, std::mt19937& random) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    close(pipeEnds[0]);
    SaveUntilKilled(file, firstCounter, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  SaverRun run;
  // The first confirmation shows the saver under way, so the kill lands among its writes.
  run.confirmed = ReadConfirmations(pipeEnds[0], false);
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
  kill(child, SIGKILL);
  const auto rest = ReadConfirmations(pipeEnds[0], true);
  run.confirmed.insert(run.confirmed.end(), rest.begin(), rest.end());
  close(pipeEnds[0]);
  waitpid(child, &run.status, 0);
  return run;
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
    const SaverRun run = KillSaverAtRandom(file, attempt * kCountersPerRun, random);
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
