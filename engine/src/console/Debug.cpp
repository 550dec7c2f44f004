/*
 * Sends log messages to one replaceable listener, or to stderr when none is set. The three Log
 * calls meet in Write, which holds a mutex so that messages from several threads do not mix.
 * LogException turns an exception into an error message and then passes it to a separate observer.
 */
#include "engine/console/Debug.h"

#include <cstdio>
#include <mutex>
#include <string>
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

Debug::ExceptionObserver& CurrentExceptionObserver() {
  static Debug::ExceptionObserver observer;
  return observer;
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

// The listener runs with the mutex held, and std::mutex is not recursive, so a listener must not
// log or call SetListener itself.
void Debug::Write(LogType type, std::string_view message) {
  std::lock_guard lock(ConsoleMutex());
  if (CurrentListener()) {
    CurrentListener()(type, message);
    return;
  }
  const char* prefix = type == LogType::Warning ? "warning: " : type == LogType::Error ? "error: " : "";
  // The precision bounds the read, because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Debug::Listener Debug::SetListener(Listener listener) {
  std::lock_guard lock(ConsoleMutex());
  return std::exchange(CurrentListener(), std::move(listener));
}

void Debug::LogException(std::string_view context, std::exception_ptr error) {
  // Stays as it is when the thrown object does not derive from std::exception. The pointer must
  // not be null, as rethrow_exception requires.
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  LogError(std::string(context) + ": " + what);
  // A copy, so that the observer may replace itself.
  if (const ExceptionObserver observer = CurrentExceptionObserver()) observer(error);
}

Debug::ExceptionObserver Debug::SetExceptionObserver(ExceptionObserver observer) {
  return std::exchange(CurrentExceptionObserver(), std::move(observer));
}

}  // namespace engine
