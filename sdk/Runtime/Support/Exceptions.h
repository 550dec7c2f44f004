#pragma once
// The SDK's failure kinds. Callers catch by kind, and the texts are part of the contract
// (log lines and host-page answers quote them), so each kind is its own type.

#include <stdexcept>
#include <string>

namespace brenwick5::VorlenGames::Support {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

// what() ends with the parameter's name when one is given: "... (Parameter 'name')".
class ArgumentException : public Exception {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
        paramName(std::move(paramName)) {}

  const std::string& ParamName() const { return paramName; }

 private:
  std::string paramName;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName)
      : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(
      std::string paramName,
      const std::string& message = "Specified argument was out of the range of valid values.")
      : ArgumentException(message, std::move(paramName)) {}
};

class FormatException : public Exception {
 public:
  using Exception::Exception;
};

class OverflowException : public Exception {
 public:
  using Exception::Exception;
};

class InvalidCastException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace brenwick5::VorlenGames::Support
