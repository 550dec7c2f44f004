/*
 * Keeps one container's values in an in-memory dictionary and exchanges it with the host as a
 * single JSON text. Getters read only the dictionary; setters go through SetValue, which decides
 * whether the whole text is written out. Strings and object texts are held as Base64, so both are
 * read back through DecodedText. InitializeDictionary has to run before the first access, since it
 * replaces whatever the dictionary holds.
 */
#include "Runtime/Modules/Common/Prefs/PrefsContainerWrapper.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "Runtime/Modules/Common/Serialization/DictionaryExtensions.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "Runtime/Support/TypeName.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {

PrefsContainerWrapper::PrefsContainerWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                             std::string containerName)
    : containerName(std::move(containerName)), eventAggregator(std::move(eventAggregator)) {
  // The parameter has the same name and has been moved from by now, so the check must go through
  // this-> to see the member.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

bool PrefsContainerWrapper::GetBool(const std::string& key, bool defaultValue) {
  return DictionaryExtensions::GetBool(dictionary, key, defaultValue);
}

bool PrefsContainerWrapper::SetBool(const std::string& key, bool writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

int PrefsContainerWrapper::GetInt(const std::string& key, int defaultValue) {
  return DictionaryExtensions::GetInt(dictionary, key, defaultValue);
}

bool PrefsContainerWrapper::SetInt(const std::string& key, int writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

float PrefsContainerWrapper::GetFloat(const std::string& key, float defaultValue) {
  return DictionaryExtensions::GetFloat(dictionary, key, defaultValue);
}

bool PrefsContainerWrapper::SetFloat(const std::string& key, float writeValue, bool important) {
  return SetValue(key, writeValue, important);
}

std::string PrefsContainerWrapper::GetString(const std::string& key, const std::string& defaultValue) {
  // The default is returned as given, because only stored text is Base64.
  return dictionary.Contains(key) ? DecodedText(key) : defaultValue;
}

bool PrefsContainerWrapper::SetString(const std::string& key, const std::string& writeValue, bool important) {
  // The dictionary holds the encoded form, so "hi" is kept as "aGk=" and changes are detected on
  // that form.
  return SetValue(key, SerializationTools::EncodeBase64(writeValue), important);
}

// Writes even when nothing has changed, which makes it the way to send out deletions and values
// set without important.
void PrefsContainerWrapper::Save() { WriteDictionaryToPlatform(); }

bool PrefsContainerWrapper::HasKey(const std::string& key) { return dictionary.Contains(key); }

void PrefsContainerWrapper::DeleteKey(const std::string& key) { dictionary.Remove(key); }

void PrefsContainerWrapper::DeleteAll() { dictionary.Clear(); }

void PrefsContainerWrapper::ReadObjectText(const std::string& key, const ObjectDecoder& decode) {
  if (!dictionary.Contains(key)) return;
  // Outside the catch: a value that is not Base64 is the caller's failure, as for GetString.
  const std::string jsonText = DecodedText(key);
  try {
    // Only failures derived from std::exception are logged here; anything else thrown by the
    // decoder passes to the caller.
    decode(jsonText);
  } catch (const std::exception& failure) {
    const std::string error = Support::ShortTypeName(typeid(failure)) + ": " + failure.what();
    eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(
        *this, Support::Format("GetObject error on deserialization: {0}, received json value: {1}.", error,
                               jsonText)));
  }
}

// Uses the same stored form as SetString, so GetString on this key gives the JSON text, and either
// setter replaces the other's value.
bool PrefsContainerWrapper::WriteObjectText(const std::string& key, const std::string& jsonText, bool important) {
  return SetValue(key, SerializationTools::EncodeBase64(jsonText), important);
}

// Outside the editor this reaches a pure virtual hook, so it cannot be part of this class's
// constructor, where the subclass does not exist yet.
void PrefsContainerWrapper::InitializeDictionary() {
  dictionary = SerializationTools::DecodeJSON<PrefsDictionary>(ResolveCacheSavesByPlatform(containerName));
}

void PrefsContainerWrapper::WriteDictionaryToPlatform() {
  // The cache must be filled before the request is published, because the server write that
  // follows sends what the host has cached.
  WriteCacheSavesByPlatform(containerName, SerializationTools::EncodeJSON(dictionary));
  eventAggregator->Publish(CoreModules::PrefsScopeEvent::writePrefsRequest);
}

std::string PrefsContainerWrapper::ResolveCacheSavesByPlatform(const std::string& containerTag) {
  // Both editor branches use the container's own name, which is also the tag that the callers here
  // pass, so reads and writes meet under one key.
  if (engine::Application::isEditor()) return engine::PreferenceStore::GetString(containerName, "");
  return ResolveCacheSavesExtern(containerTag);
}

void PrefsContainerWrapper::WriteCacheSavesByPlatform(const std::string& containerTag, const std::string& jsonValue) {
  if (engine::Application::isEditor()) {
    engine::PreferenceStore::SetString(containerName, jsonValue);
  } else {
    WriteCacheSavesExtern(containerTag, jsonValue);
  }
}

bool PrefsContainerWrapper::SetValue(const std::string& key, PrefsValue value, bool important) {
  // Set comes first so that the value is stored even when important is false; with the operands
  // swapped, && would skip it. Changing 5 to 7 without important leaves 7 in memory and returns
  // false. Setting 7 again with important is then no change and writes nothing, so the 7 goes out
  // with Save or the next important change.
  const bool written = DictionaryExtensions::Set(dictionary, key, std::move(value)) && important;
  if (written) WriteDictionaryToPlatform();
  return written;
}

std::string PrefsContainerWrapper::DecodedText(const std::string& key) const {
  // Both callers check Contains first, so the "" fallback does not stand in for a missing key.
  return SerializationTools::DecodeBase64(DictionaryExtensions::GetString(dictionary, key, ""));
}

}  // namespace brenwick5::VorlenGames::CommonModules
