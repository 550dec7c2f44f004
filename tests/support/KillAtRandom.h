#pragma once
// Runs a writer in a child process and kills it at a random moment among its writes, for tests
// of what a store keeps when its process dies. The writer confirms each finished write by
// sending an int through a pipe; what reached the pipe before the kill is what it saw succeed.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// Writer side: a write that was confirmed, sent once it has returned.
inline void Confirm(int confirmations, int counter) {
  if (write(confirmations, &counter, sizeof counter) != sizeof counter) _exit(2);
}

struct KilledRun {
  std::vector<int> confirmed;  // in the order the writer sent them
  int status = 0;              // as waitpid reports it
};

namespace detail {

inline std::vector<int> ReadConfirmations(int fd, bool untilEnd) {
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

}  // namespace detail

// Forks, runs writeUntilKilled(confirmations) in the child (it is not meant to return), and kills
// the child with SIGKILL up to 20 ms after its first confirmation, so the kill lands while
// writes are under way.
template <typename Writer>
KilledRun KillAtRandom(Writer writeUntilKilled, std::mt19937& random) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    close(pipeEnds[0]);
    try {
      writeUntilKilled(pipeEnds[1]);
    } catch (...) {
      _exit(3);
    }
    _exit(1);
  }
  close(pipeEnds[1]);
  KilledRun run;
  run.confirmed = detail::ReadConfirmations(pipeEnds[0], false);
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20'000)(random)));
  kill(child, SIGKILL);
  const auto rest = detail::ReadConfirmations(pipeEnds[0], true);
  run.confirmed.insert(run.confirmed.end(), rest.begin(), rest.end());
  close(pipeEnds[0]);
  waitpid(child, &run.status, 0);
  return run;
}

}  // namespace test_support
