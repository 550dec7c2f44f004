// A writer killed at a random moment, again and again on the same file: every commit it confirmed must
// survive, nothing it never wrote may appear, and the file must open without being moved aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "TemporaryFolder.h"
#include "engine/prefs/SqliteKeyValueStore.h"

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

// Child side: each pair of sets is confirmed through the pipe only after both have returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int firstCounter, int confirmations) {
  try {
    const auto store = SqliteKeyValueStore::Open(file);
    for (int counter = firstCounter;; ++counter) {
      store->SetString(TextKey(SlotOf(counter)), TextValue(counter));
      store->SetInt(NumberKey(SlotOf(counter)), counter);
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

struct WriterRun {
  std::vector<int> confirmed;
  int status = 0;
};

WriterRun KillWriterAtRandom(const std::filesystem::path& file, int firstCounter, std::mt19937& random) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    close(pipeEnds[0]);
    WriteUntilKilled(file, firstCounter, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  WriterRun run;
  // Wait for the first confirmation, so every kill lands while commits are under way.
  run.confirmed = ReadConfirmations(pipeEnds[0], false);
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
  kill(child, SIGKILL);
  const auto rest = ReadConfirmations(pipeEnds[0], true);
  run.confirmed.insert(run.confirmed.end(), rest.begin(), rest.end());
  close(pipeEnds[0]);
  waitpid(child, &run.status, 0);
  return run;
}

TEST(SqliteKeyValueStoreCrashTest, KilledWriterLosesNoConfirmedCommit) {
  TemporaryFolder folder;
  const auto file = folder.path() / "prefs.sqlite3";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);

  // What each slot held when it was last read back; absent until first written.
  std::array<std::optional<int>, kSlots> textBefore{}, numberBefore{};

  for (int attempt = 1; attempt <= kKills; ++attempt) {
    SCOPED_TRACE("kill " + std::to_string(attempt));
    const WriterRun run = KillWriterAtRandom(file, attempt * kCountersPerRun, random);
    ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL) << "writer ended by itself: " << run.status;
    ASSERT_FALSE(run.confirmed.empty());

    std::array<std::optional<int>, kSlots> lastConfirmed{};
    for (int counter : run.confirmed) lastConfirmed[SlotOf(counter)] = counter;
    const int inFlight = run.confirmed.back() + 1;

    LogCapture log;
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
