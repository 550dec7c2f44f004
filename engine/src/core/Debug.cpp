/*
 * Passes log messages to a listener if one is set, else to stderr with a prefix for warnings and
 * errors. A mutex covers both writing and changing the listener.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& ConsoleMutex() {
  static std::mutex mutex;
  return mutex;
}

Debug::Listener& CurrentListener() {
  static Debug::Listener listener;
  return listener;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::Write(LogType type, std::string_view message) {
  // Held during the listener's call as well, so a listener that logs would lock the same mutex
  // twice.
  std::lock_guard lock(ConsoleMutex());
  if (CurrentListener()) {
    CurrentListener()(type, message);
    return;
  }
  const char* prefix = type == LogType::Warning ? "warning: " : type == LogType::Error ? "error: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

// Returns the previous listener, so a caller can put it back later.
Debug::Listener Debug::SetListener(Listener listener) {
  std::lock_guard lock(ConsoleMutex());
  return std::exchange(CurrentListener(), std::move(listener));
}

}  // namespace engine
