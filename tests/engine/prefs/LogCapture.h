/*
 * Installs itself as the debug listener when built and puts the former one back when destroyed, so
 * nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

// Collects console lines instead of printing them, for as long as it lives.
class LogCapture {
 public:
  struct Line {
    engine::LogType type;
    std::string text;
  };

  LogCapture()
      : previous_(engine::Debug::SetListener(
            [this](engine::LogType type, std::string_view text) { lines.push_back({type, std::string(text)}); })) {}
  ~LogCapture() { engine::Debug::SetListener(previous_); }
  // The installed listener holds `this`, so a copy would not be the object that receives lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Of(engine::LogType type) const {
    std::vector<std::string> result;
    for (const Line& line : lines) {
      if (line.type == type) result.push_back(line.text);
    }
    return result;
  }

  // Declared before previous_, whose initializer installs the listener, so the list exists before
  // a line can arrive.
  std::vector<Line> lines;

 private:
  engine::Debug::Listener previous_;
};
