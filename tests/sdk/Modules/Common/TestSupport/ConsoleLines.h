#pragma once
// Collects the engine console's lines instead of printing them, for as long as it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace sdk_modules_test {

class ConsoleLines {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
  };

  ConsoleLines()
      : previous(engine::Debug::SetListener(
            [this](engine::LogType type, std::string_view text) { lines.push_back({type, std::string(text)}); })) {}
  ~ConsoleLines() { engine::Debug::SetListener(previous); }
  ConsoleLines(const ConsoleLines&) = delete;
  ConsoleLines& operator=(const ConsoleLines&) = delete;

  std::vector<Line> lines;

 private:
  engine::Debug::Listener previous;
};

}  // namespace sdk_modules_test
