#pragma once
// A key-value store that lives only as long as the object: for tests and runs that must leave no trace.

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/KeyValueStore.h"

namespace engine {

class MemoryKeyValueStore final : public KeyValueStore {
 public:
  std::optional<std::string> GetString(std::string_view key) const override;
  std::optional<int> GetInt(std::string_view key) const override;
  bool SetString(std::string_view key, std::string_view value) override;
  bool SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}

 private:
  std::map<std::string, std::variant<std::string, int>, std::less<>> entries_;
};

}  // namespace engine
