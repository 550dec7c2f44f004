#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

// Collects console lines by kind instead of printing them, for as long as it lives.
class LogLines {
 public:
  LogLines()
      : previous_(engine::Debug::SetListener([this](engine::LogType type, std::string_view text) {
          (type == engine::LogType::Log ? logs : type == engine::LogType::Warning ? warnings : errors).emplace_back(text);
        })) {}
  ~LogLines() { engine::Debug::SetListener(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> logs;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  engine::Debug::Listener previous_;
};
