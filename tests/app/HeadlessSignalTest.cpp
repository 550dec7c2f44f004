/*
 * Starts the game's executable as a child process, stops it with SIGINT or SIGTERM in the middle
 * of a headless run and checks that it still ends in good order. StopHeadlessRun does the process
 * work and returns the wait status with both output streams; the parameterised test judges them.
 * The streams go through files in a temporary folder, which the parent polls while the child runs
 * and reads once it has ended.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/TemporaryFolder.h"

namespace {

struct StoppedRun {
  int status = 0;  // as waitpid reports it
  std::string out;
  std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts a headless run far longer than the test, waits until it has written its first console
// line (by then it catches stop signals), then sends it `signal` and waits for it to end.
StoppedRun StopHeadlessRun(int signal) {
  test_support::TemporaryFolder folder;
  const auto out = folder.path() / "out.txt";
  const auto err = folder.path() / "err.txt";
  const std::string data = (folder.path() / "data").string();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  // The child leaves through _exit, so this copy of the test process runs no exit handlers and
  // flushes no inherited buffers. A failed redirection gives 126 and a failed execl 127, which the
  // test sees as a nonzero exit status.
  if (child == 0) {
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(126);
    execl(ARENA_EXECUTABLE, "arena", "--headless", "--seconds", "10000", "--data-dir", data.c_str(), nullptr);
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  std::error_code ec;
  while (std::chrono::steady_clock::now() < deadline &&
         !(std::filesystem::exists(err, ec) && std::filesystem::file_size(err, ec) > 0)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(child, signal);
  StoppedRun run;
  // Waiting comes before reading: only an ended child has written all of its output.
  waitpid(child, &run.status, 0);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  return run;
}

class HeadlessSignal : public ::testing::TestWithParam<int> {};

TEST_P(HeadlessSignal, EndsTheRunAsAClosedWindowDoes) {
  const StoppedRun run = StopHeadlessRun(GetParam());
  // WEXITSTATUS has a meaning only after a normal exit, so this check has to stop the test.
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by a signal: " << run.status << "\n" << run.err;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
  const std::string summary = "Headless run finished: ";
  const std::size_t at = run.out.find(summary);
  ASSERT_NE(at, std::string::npos) << run.out;
  // 10000 s at 60 frames a second make 600000, so a smaller number shows an early end. stoll stops
  // at the first character after the digits.
  EXPECT_LT(std::stoll(run.out.substr(at + summary.size())), 600000) << "the run was not cut short: " << run.out;
  // The world was destroyed with its callbacks.
  EXPECT_NE(run.err.find("VorlenSDK: Destroyed."), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM"); });

}  // namespace
