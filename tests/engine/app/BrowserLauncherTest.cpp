/*
 * Tests that a link reaches the desktop's opener as one untouched argument, and that a missing
 * opener is reported. PATH is pointed at a temporary folder, where a test may install a small
 * script named xdg-open. The script runs as a separate process and leaves its arguments in a file,
 * which the test waits for and reads.
 */
#include "engine/app/BrowserLauncher.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/console/Debug.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

// Runs the launcher against a stand-in opener found first on PATH, which records its arguments.
class BrowserLauncherTest : public testing::Test {
 protected:
  BrowserLauncherTest() {
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
    // Replaces PATH instead of extending it, so that the machine's real opener cannot be found and
    // started.
    setenv("PATH", folder_.c_str(), 1);
  }
  ~BrowserLauncherTest() override {
    if (savedPath_) setenv("PATH", savedPath_->c_str(), 1);
  }

  void InstallRecordingOpener() {
    const auto opener = folder_ / "xdg-open";
    // The script sets its own PATH because it needs mv, which the test's PATH lacks. It writes the
    // argument count and the first argument to a temporary name, then renames the file, so a
    // reader never sees half a record.
    std::ofstream(opener) << "#!/bin/sh\n"
                             "PATH=/usr/bin:/bin\n"
                             "printf '%s\\n%s' \"$#\" \"$1\" > \"$0.tmp\"\n"
                             "mv \"$0.tmp\" \"$0.args\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  }

  // The opener runs on its own; wait for its record rather than for a fixed time.
  std::optional<std::string> RecordedArguments() const {
    const auto record = folder_ / "xdg-open.args";
    // Waits at most 1000 times 10 ms, about ten seconds, before giving up.
    for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Must stay above folder_, which refers to the path inside it; members are initialised in the
  // order they are declared.
  const test_support::TemporaryFolder temporary_;
  const std::filesystem::path& folder_ = temporary_.path();
  std::optional<std::string> savedPath_;
};

TEST_F(BrowserLauncherTest, HandsTheLinkOverAsOneArgumentWithoutAShell) {
  InstallRecordingOpener();
  // Each touch in the link would create this file if a shell interpreted the text.
  const std::string marker = (folder_ / "shell-ran").string();
  const std::string url = "https://example.com/?q=$(touch " + marker + ")&r=`touch " + marker + "`;touch " + marker +
                          " 'quoted' \"double\"";

  ASSERT_TRUE(LaunchBrowser(url));

  // The 1 is the argument count: spaces and quotes in the link have not split it.
  EXPECT_EQ(RecordedArguments(), "1\n" + url);
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(BrowserLauncherTest, MissingOpenerIsAWarningAndFalse) {
  std::vector<std::string> warnings;
  const auto previous = Debug::SetListener([&](LogType type, std::string_view text) {
    if (type == LogType::Warning) warnings.emplace_back(text);
  });
  // No opener was installed, so the folder on PATH is empty.
  EXPECT_FALSE(LaunchBrowser("https://example.com"));
  Debug::SetListener(previous);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace engine
