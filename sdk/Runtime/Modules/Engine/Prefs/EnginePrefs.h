#pragma once
// The prefs module over the engine's key-value store: the keeper of the named containers, made on
// first use and kept for the module's life, and itself the default container "json-data", whose
// operations it forwards.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefsContainer.h"
#include "engine/prefs/KeyValueStore.h"

namespace brenwick5::VorlenGames::EngineModules {

class EnginePrefs final : public Interfaces::IPrefs {
 public:
  static constexpr std::string_view defaultContainerKey = "json-data";

  // Over the current engine world's store. Reads nothing yet.
  EnginePrefs();
  // The store must outlive the module.
  explicit EnginePrefs(engine::KeyValueStore& store);

  // The same container object for the same name, every time.
  Interfaces::IPrefsContainer& operator[](const std::string& containerKey) override;

  bool GetBool(const std::string& key, bool defaultValue) override;
  bool SetBool(const std::string& key, bool writeValue, bool important) override;
  int GetInt(const std::string& key, int defaultValue) override;
  bool SetInt(const std::string& key, int writeValue, bool important) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  bool SetFloat(const std::string& key, float writeValue, bool important) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  bool SetString(const std::string& key, const std::string& writeValue, bool important) override;
  void Save() override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void ReadObjectText(const std::string& key, const ObjectDecoder& decode) override;
  bool WriteObjectText(const std::string& key, const std::string& jsonText, bool important) override;

 private:
  Interfaces::IPrefsContainer& DefaultContainer();

  engine::KeyValueStore& store;
  std::map<std::string, std::unique_ptr<EnginePrefsContainer>, std::less<>> containers;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EnginePrefs>) {
  return "brenwick5.VorlenGames.EngineModules.EnginePrefs";
}

}  // namespace brenwick5::VorlenGames::EngineModules
