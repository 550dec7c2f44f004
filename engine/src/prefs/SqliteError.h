#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call, with its result code so callers can tell a damaged file from a busy one.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  // Another connection holds the file, or the machine is short of memory or disk: the file itself may be
  // sound, so it must not be moved aside.
  bool IsTransient() const;
  // The process may not read or write the file or its folder: the file itself may be sound, so it must
  // not be moved aside either.
  bool IsAccessDenied() const;

  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace engine
