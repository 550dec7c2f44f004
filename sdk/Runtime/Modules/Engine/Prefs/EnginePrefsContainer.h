#pragma once
// One named save container over the engine's key-value store: its values live in memory and are
// stored together, as one container text, in the store entry named after the container.
//
// The entry is read once, when the container is made. A setter writes the whole container exactly
// when it returns true: the value changed and `important` is set. A change without the flag, and
// every deletion, waits in memory for the next write (a changing important set, or Save).
//
// A write that the store refuses logs an error and leaves the container marked unwritten, so the
// setter answers false and the next important set, changing or not, or Save writes it again.
//
// A stored text that is there but cannot be read (not JSON, not a JSON object, or nested too
// deeply) leaves the container empty; it is first copied to the entry "<name>.unreadable" (or
// "<name>.unreadable-2", "-3"... when that one holds another text), with an error line, so that
// the next write does not destroy the only copy.
//
// Texts and objects are held as Base64, so reading one back with the wrong getter, or a value
// that is not Base64, throws FormatException; nothing here is caught. Main thread only.

#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"
#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"
#include "Runtime/Modules/Common/Serialization/PrefsValue.h"
#include "engine/prefs/KeyValueStore.h"

namespace brenwick5::VorlenGames::EngineModules {

class EnginePrefsContainer final : public Interfaces::IPrefsContainer {
 public:
  static constexpr std::string_view unreadableSuffix = ".unreadable";

  // The store must outlive the container.
  EnginePrefsContainer(std::string containerName, engine::KeyValueStore& store);

  bool GetBool(const std::string& key, bool defaultValue) override;
  bool SetBool(const std::string& key, bool writeValue, bool important) override;
  int GetInt(const std::string& key, int defaultValue) override;
  bool SetInt(const std::string& key, int writeValue, bool important) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  bool SetFloat(const std::string& key, float writeValue, bool important) override;
  // An absent key gives defaultValue as it is, not decoded.
  std::string GetString(const std::string& key, const std::string& defaultValue) override;
  // An empty text is stored as "" and logs the encoder's error line.
  bool SetString(const std::string& key, const std::string& writeValue, bool important) override;
  void Save() override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void ReadObjectText(const std::string& key, const ObjectDecoder& decode) override;
  bool WriteObjectText(const std::string& key, const std::string& jsonText, bool important) override;

 private:
  void ReadDictionary();
  // False, with an error line, when the store could not write it.
  bool WriteDictionary();
  void KeepUnreadableText(const std::string& text);
  bool SetValue(const std::string& key, CommonModules::PrefsValue value, bool important);
  std::string DecodedText(const std::string& key) const;

  std::string containerName;
  engine::KeyValueStore& store;
  CommonModules::PrefsDictionary dictionary;
  // The last write failed: memory holds values the store does not.
  bool writePending = false;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EnginePrefsContainer>) {
  return "brenwick5.VorlenGames.EngineModules.EnginePrefsContainer";
}

}  // namespace brenwick5::VorlenGames::EngineModules
