// A writer killed at a random moment, again and again on the same file: every commit it confirmed must
// survive, nothing it never wrote may appear, and the file must open without being moved aside.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/prefs/SqliteKeyValueStore.h"
#include "support/ConsoleLines.h"
#include "support/KillAtRandom.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr int kSlots = 50;
constexpr int kKills = 20;
constexpr int kCountersPerRun = 1'000'000;

int SlotOf(int counter) { return counter % kSlots; }
std::string TextKey(int slot) { return "text/" + std::to_string(slot); }
std::string NumberKey(int slot) { return "number/" + std::to_string(slot); }

// The value carries a check of its own counter and a length that varies, so a torn or mixed-up
// write cannot pass for a real one.
std::string TextValue(int counter) {
  const unsigned check = static_cast<unsigned>(counter) * 2654435761u;
  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `"v" + std::to_string(...)`.
  std::string text = "v";
  text += std::to_string(counter);
  text += ':';
  text += std::to_string(check);
  text += ':';
  text.append(static_cast<std::size_t>(counter % 300), 'p');
  return text;
}

std::optional<int> CounterOf(const std::string& value) {
  if (value.size() < 2 || value[0] != 'v') return std::nullopt;
  const int counter = std::atoi(value.c_str() + 1);
  if (TextValue(counter) != value) return std::nullopt;
  return counter;
}

// Child side: each pair of sets is confirmed only after both have returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int firstCounter, int confirmations) {
  const auto store = SqliteKeyValueStore::Open(file);
  for (int counter = firstCounter;; ++counter) {
    store->SetString(TextKey(SlotOf(counter)), TextValue(counter));
    store->SetInt(NumberKey(SlotOf(counter)), counter);
    test_support::Confirm(confirmations, counter);
  }
}

TEST(SqliteKeyValueStoreCrashTest, KilledWriterLosesNoConfirmedCommit) {
  test_support::TemporaryFolder folder;
  const auto file = folder.path() / "prefs.sqlite3";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  // What each slot held when it was last read back; absent until first written.
  std::array<std::optional<int>, kSlots> textBefore{}, numberBefore{};

  for (int attempt = 1; attempt <= kKills; ++attempt) {
    SCOPED_TRACE("kill " + std::to_string(attempt));
    const test_support::KilledRun run = test_support::KillAtRandom(
        [&](int confirmations) { WriteUntilKilled(file, attempt * kCountersPerRun, confirmations); }, random);
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "writer ended by itself: " << run.status;
    ASSERT_FALSE(run.confirmed.empty());

    std::array<std::optional<int>, kSlots> lastConfirmed{};
    for (int counter : run.confirmed) lastConfirmed[SlotOf(counter)] = counter;
    const int inFlight = run.confirmed.back() + 1;

    test_support::ConsoleLines log;
    const auto store = SqliteKeyValueStore::Open(file);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;

    for (int slot = 0; slot < kSlots; ++slot) {
      SCOPED_TRACE("slot " + std::to_string(slot));
      // A slot holds its last confirmed counter, or what it held before when this run never
      // confirmed it, or the counter in flight when the kill came.
      const auto allowed = [&](const std::optional<int>& before) {
        std::set<std::optional<int>> counters{lastConfirmed[slot] ? lastConfirmed[slot] : before};
        if (SlotOf(inFlight) == slot) counters.insert(inFlight);
        return counters;
      };

      std::optional<int> text;
      if (const auto value = store->GetString(TextKey(slot))) {
        text = CounterOf(*value);
        ASSERT_TRUE(text) << "not a value the writer wrote: " << *value;
      }
      EXPECT_TRUE(allowed(textBefore[slot]).contains(text)) << "text counter " << text.value_or(-1);
      const auto number = store->GetInt(NumberKey(slot));
      EXPECT_TRUE(allowed(numberBefore[slot]).contains(number)) << "number " << number.value_or(-1);
      textBefore[slot] = text;
      numberBefore[slot] = number;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
