#pragma once
// The options of the `arena` executable.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace arena {

struct Options {
  bool headless = false;
  bool window = false;
  bool mobile = false;  // play as a phone: the mouse drives touches
  bool help = false;
  bool bot = false;  // a seeded policy plays the game headless, through input
  double seconds = 10.0;  // simulated seconds of a headless run
  std::uint64_t seed = 0;
  std::optional<std::string> dataDir;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws UsageError naming the offending argument.
Options ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace arena
