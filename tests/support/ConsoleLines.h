#pragma once
// Collects the engine console's lines instead of printing them, for as long as it lives.

#include <string>
#include <string_view>
#include <vector>

#include "engine/console/Debug.h"

namespace test_support {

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

  // The texts of one kind of line, in order.
  std::vector<std::string> Of(engine::LogType type) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
      if (line.type == type) texts.push_back(line.text);
    }
    return texts;
  }

  std::vector<Line> lines;

 private:
  engine::Debug::Listener previous;
};

}  // namespace test_support
