/*
 * Holds one named container as a dictionary in memory and keeps it in the store as a single JSON
 * text under the container's name. The constructor loads it; from then on gets use memory alone,
 * and the store is written by Save or by a set marked important. Strings and object texts are held
 * as Base64, so both are read back through DecodedText.
 */
#include "Runtime/Modules/Engine/Prefs/EnginePrefsContainer.h"

#include <exception>
#include <utility>

#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"
#include "Runtime/Modules/Common/Serialization/JsonReader.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "engine/console/Debug.h"

namespace brenwick5::VorlenGames::EngineModules {
namespace {

using CommonModules::DictionaryExtensions;
using CommonModules::JsonReader;
using CommonModules::PrefsDictionary;
using CommonModules::SerializationTools;

// Empty text and the text null stand for no container at all; anything else that gave no
// dictionary held something that this build cannot read.
bool IsUnreadable(const std::string& text) {
  if (text.empty()) return false;
  try {
    const auto document = JsonReader::Parse(text);
    // An array such as [1] parses but is no dictionary, so it counts as unreadable; an empty
    // object is readable and merely holds nothing.
    return !(document.is_null() || document.is_object());
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

EnginePrefsContainer::EnginePrefsContainer(std::string containerName, engine::KeyValueStore& store)
    : containerName(std::move(containerName)), store(store) {
  ReadDictionary();
}

bool EnginePrefsContainer::GetBool(const std::string& key, bool defaultValue) {
  return DictionaryExtensions::GetBool(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetBool(const std::string& key, bool writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

int EnginePrefsContainer::GetInt(const std::string& key, int defaultValue) {
  return DictionaryExtensions::GetInt(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetInt(const std::string& key, int writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

float EnginePrefsContainer::GetFloat(const std::string& key, float defaultValue) {
  return DictionaryExtensions::GetFloat(dictionary, key, defaultValue);
}

bool EnginePrefsContainer::SetFloat(const std::string& key, float writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

std::string EnginePrefsContainer::GetString(const std::string& key, const std::string& defaultValue) {
  // The key is looked up first because the default is plain text and must not go through the
  // Base64 decoding.
  return dictionary.Contains(key) ? DecodedText(key) : defaultValue;
}

bool EnginePrefsContainer::SetString(const std::string& key, const std::string& writeValue, bool important) {
  return SetValue(key, SerializationTools::EncodeBase64(writeValue), important);
}

// Writes even when nothing has changed. The result is not passed on; a failure shows in the log
// and in writePending.
void EnginePrefsContainer::Save() { WriteDictionary(); }

bool EnginePrefsContainer::HasKey(const std::string& key) { return dictionary.Contains(key); }

// Changes memory only: the key stays in the stored text until the next write, such as a Save.
void EnginePrefsContainer::DeleteKey(const std::string& key) { dictionary.Remove(key); }

void EnginePrefsContainer::DeleteAll() { dictionary.Clear(); }

void EnginePrefsContainer::ReadObjectText(const std::string& key, const ObjectDecoder& decode) {
  // For a missing key decode is not called at all, which is how the caller can tell that there was
  // nothing to read.
  if (dictionary.Contains(key)) decode(DecodedText(key));
}

bool EnginePrefsContainer::WriteObjectText(const std::string& key, const std::string& jsonText, bool important) {
  return SetValue(key, SerializationTools::EncodeBase64(jsonText), important);
}

void EnginePrefsContainer::ReadDictionary() {
  const std::string text = store.GetString(containerName).value_or("");
  dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(text);
  // An empty dictionary may mean an empty container or a failed decoding, so only then is the text
  // parsed a second time to find out. The copy has to be made now, because the next write replaces
  // the text under containerName.
  if (dictionary.Count() == 0 && IsUnreadable(text)) KeepUnreadableText(text);
}

bool EnginePrefsContainer::WriteDictionary() {
  // The whole dictionary goes out at once, so any successful write also carries earlier
  // unimportant changes and clears the flag left by a failed one.
  writePending = !store.SetString(containerName, SerializationTools::EncodeJSON(dictionary));
  if (writePending) {
    engine::Debug::LogError("Prefs container " + containerName +
                            " could not be written; its values stay in memory until the next write.");
  }
  return !writePending;
}

void EnginePrefsContainer::KeepUnreadableText(const std::string& text) {
  const std::string firstKey = containerName + std::string(unreadableSuffix);
  std::string copyKey = firstKey;
  // A text kept at an earlier start is not kept twice; any other copy is never overwritten.
  for (int n = 2; store.HasKey(copyKey) && store.GetString(copyKey) != text; ++n) {
    copyKey = firstKey + "-" + std::to_string(n);
  }
  // An existing key at this point holds the same text, so it needs no write and counts as kept.
  if (!store.HasKey(copyKey) && !store.SetString(copyKey, text)) {
    engine::Debug::LogError("Prefs container " + containerName +
                            " could not be read; it starts empty, and its stored text could not be kept under " +
                            copyKey + ".");
    return;
  }
  engine::Debug::LogError("Prefs container " + containerName +
                          " could not be read; it starts empty and its stored text is kept under " + copyKey + ".");
}

// Returns true only when the value changed and was written at once; false therefore also covers an
// unimportant change, which is held in memory.
bool EnginePrefsContainer::SetValue(const std::string& key, CommonModules::PrefsValue value, bool important) {
  const bool changed = DictionaryExtensions::Set(dictionary, key, std::move(value));
  // After a failed write, an important set of an equal value still gets here and tries again. If
  // that succeeds the result is false all the same, because this call changed nothing.
  if (!important || !(changed || writePending)) return false;
  return WriteDictionary() && changed;
}

std::string EnginePrefsContainer::DecodedText(const std::string& key) const {
  return SerializationTools::DecodeBase64(DictionaryExtensions::GetString(dictionary, key, ""));
}

}  // namespace brenwick5::VorlenGames::EngineModules
