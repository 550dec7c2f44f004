/*
 * Passes each prefs call on to the default container, which it looks up anew through the
 * subclass's operator[] instead of keeping a reference. With PrefsWrapper, the first call may
 * therefore create and load that container, and a failure there reaches the caller of a plain
 * getter.
 */
#include "Runtime/Modules/Common/Prefs/DefaultContainerPrefs.h"

namespace brenwick5::VorlenGames::CommonModules {

bool DefaultContainerPrefs::GetBool(const std::string& key, bool defaultValue) {
  return DefaultContainer().GetBool(key, defaultValue);
}
bool DefaultContainerPrefs::SetBool(const std::string& key, bool writeValue, bool important) {
  // The result is the container's own: with PrefsContainerWrapper, false can mean that the value
  // was stored in memory but not written.
  return DefaultContainer().SetBool(key, writeValue, important);
}
int DefaultContainerPrefs::GetInt(const std::string& key, int defaultValue) {
  return DefaultContainer().GetInt(key, defaultValue);
}
bool DefaultContainerPrefs::SetInt(const std::string& key, int writeValue, bool important) {
  return DefaultContainer().SetInt(key, writeValue, important);
}
float DefaultContainerPrefs::GetFloat(const std::string& key, float defaultValue) {
  return DefaultContainer().GetFloat(key, defaultValue);
}
bool DefaultContainerPrefs::SetFloat(const std::string& key, float writeValue, bool important) {
  return DefaultContainer().SetFloat(key, writeValue, important);
}
std::string DefaultContainerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return DefaultContainer().GetString(key, defaultValue);
}
bool DefaultContainerPrefs::SetString(const std::string& key, const std::string& writeValue, bool important) {
  return DefaultContainer().SetString(key, writeValue, important);
}
// Only the default container is saved; containers taken by another name need their own Save.
void DefaultContainerPrefs::Save() { DefaultContainer().Save(); }
bool DefaultContainerPrefs::HasKey(const std::string& key) { return DefaultContainer().HasKey(key); }
void DefaultContainerPrefs::DeleteKey(const std::string& key) { DefaultContainer().DeleteKey(key); }
// Containers with other names keep their keys.
void DefaultContainerPrefs::DeleteAll() { DefaultContainer().DeleteAll(); }
// PrefsContainerWrapper runs the decoder within this call, or not at all when the key is absent.
void DefaultContainerPrefs::ReadObjectText(const std::string& key, const ObjectDecoder& decode) {
  DefaultContainer().ReadObjectText(key, decode);
}
bool DefaultContainerPrefs::WriteObjectText(const std::string& key, const std::string& jsonText, bool important) {
  return DefaultContainer().WriteObjectText(key, jsonText, important);
}

}  // namespace brenwick5::VorlenGames::CommonModules
