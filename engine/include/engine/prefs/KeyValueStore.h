#pragma once
// The platform's key-value preference store: typed string and int entries under text keys.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  // Each entry has one type: reading a string entry as an int (or the reverse) finds nothing.
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual std::optional<int> GetInt(std::string_view key) const = 0;

  // Setting a key replaces its entry, whatever type it had. False when nothing could be written.
  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool SetInt(std::string_view key, int value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Asks for everything set so far to reach permanent storage.
  virtual void Save() = 0;
};

}  // namespace engine
