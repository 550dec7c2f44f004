#pragma once
// The console: ordinary, warning and error lines on standard error.
// Tests attach a listener to read what was logged.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

class Debug {
 public:
  using Listener = std::function<void(LogType, std::string_view)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // Receives every line, in place of standard error while set. Returns the previous listener.
  static Listener SetListener(Listener listener);

  // An exception that escaped a callback: logged as an error "<context>: <what>", then shown to
  // the exception observer. The frame goes on either way; the observer decides whether the
  // application can.
  static void LogException(std::string_view context, std::exception_ptr error);
  using ExceptionObserver = std::function<void(std::exception_ptr)>;
  // Returns the previous observer.
  static ExceptionObserver SetExceptionObserver(ExceptionObserver observer);
};

}  // namespace engine
