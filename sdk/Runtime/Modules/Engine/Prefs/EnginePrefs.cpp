#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"

#include "engine/core/World.h"

namespace brenwick5::VorlenGames::EngineModules {

EnginePrefs::EnginePrefs() : EnginePrefs(engine::World::Current().store()) {}

EnginePrefs::EnginePrefs(engine::KeyValueStore& store) : store(store) {}

Interfaces::IPrefsContainer& EnginePrefs::operator[](const std::string& containerKey) {
  auto found = containers.find(containerKey);
  if (found == containers.end()) {
    found = containers.emplace(containerKey, std::make_unique<EnginePrefsContainer>(containerKey, store)).first;
  }
  return *found->second;
}

Interfaces::IPrefsContainer& EnginePrefs::DefaultContainer() { return (*this)[std::string(defaultContainerKey)]; }

bool EnginePrefs::GetBool(const std::string& key, bool defaultValue) {
  return DefaultContainer().GetBool(key, defaultValue);
}
bool EnginePrefs::SetBool(const std::string& key, bool writeValue, bool important) {
  return DefaultContainer().SetBool(key, writeValue, important);
}
int EnginePrefs::GetInt(const std::string& key, int defaultValue) { return DefaultContainer().GetInt(key, defaultValue); }
bool EnginePrefs::SetInt(const std::string& key, int writeValue, bool important) {
  return DefaultContainer().SetInt(key, writeValue, important);
}
float EnginePrefs::GetFloat(const std::string& key, float defaultValue) {
  return DefaultContainer().GetFloat(key, defaultValue);
}
bool EnginePrefs::SetFloat(const std::string& key, float writeValue, bool important) {
  return DefaultContainer().SetFloat(key, writeValue, important);
}
std::string EnginePrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return DefaultContainer().GetString(key, defaultValue);
}
bool EnginePrefs::SetString(const std::string& key, const std::string& writeValue, bool important) {
  return DefaultContainer().SetString(key, writeValue, important);
}
void EnginePrefs::Save() { DefaultContainer().Save(); }
bool EnginePrefs::HasKey(const std::string& key) { return DefaultContainer().HasKey(key); }
void EnginePrefs::DeleteKey(const std::string& key) { DefaultContainer().DeleteKey(key); }
void EnginePrefs::DeleteAll() { DefaultContainer().DeleteAll(); }
void EnginePrefs::ReadObjectText(const std::string& key, const ObjectDecoder& decode) {
  DefaultContainer().ReadObjectText(key, decode);
}
bool EnginePrefs::WriteObjectText(const std::string& key, const std::string& jsonText, bool important) {
  return DefaultContainer().WriteObjectText(key, jsonText, important);
}

}  // namespace brenwick5::VorlenGames::EngineModules
