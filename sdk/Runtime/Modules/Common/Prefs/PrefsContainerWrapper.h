#pragma once
// One named save container for a platform that keeps saves on the host's side. It behaves
// towards its callers like the engine-backed container: values live in memory, a setter writes
// the whole container exactly when it returns true (the value changed and `important` is set),
// deletions wait for the next write. Its text comes from, and goes to, the host's save cache,
// under the container's name as tag; every write also publishes a write request, on which the
// prefs object schedules a server write.
//
// Inside the engine's editor the host's cache is the engine's key-value store, under the
// container's name.
//
// The prefs object that creates a container loads it once, right after CreateContainer, before
// handing it out; a container is never reloaded. GetObject logs a JSON text that does not fit
// the type as an error and answers the default; a value that is not Base64 still throws
// FormatException, as GetString does. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"
#include "Runtime/Modules/Common/Serialization/PrefsDictionary.h"
#include "Runtime/Modules/Common/Serialization/PrefsValue.h"

namespace brenwick5::VorlenGames::CommonModules {

class PrefsWrapper;

class PrefsContainerWrapper : public Interfaces::IPrefsContainer {
 public:
  PrefsContainerWrapper(const PrefsContainerWrapper&) = delete;
  PrefsContainerWrapper& operator=(const PrefsContainerWrapper&) = delete;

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

  const std::string& ContainerName() const { return containerName; }

 protected:
  PrefsContainerWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                        std::string containerName);

  // The container text that the host's cache holds for the tag; "" when it holds none.
  virtual std::string ResolveCacheSavesExtern(const std::string& containerTag) = 0;
  // Hands the whole container text to the host's cache.
  virtual void WriteCacheSavesExtern(const std::string& containerTag, const std::string& jsonValue) = 0;

 private:
  friend class PrefsWrapper;

  void InitializeDictionary();
  void WriteDictionaryToPlatform();
  std::string ResolveCacheSavesByPlatform(const std::string& containerTag);
  void WriteCacheSavesByPlatform(const std::string& containerTag, const std::string& jsonValue);
  bool SetValue(const std::string& key, PrefsValue value, bool important);
  std::string DecodedText(const std::string& key) const;

  std::string containerName;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  PrefsDictionary dictionary;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PrefsContainerWrapper>) {
  return "brenwick5.VorlenGames.CommonModules.PrefsContainerWrapper";
}

}  // namespace brenwick5::VorlenGames::CommonModules
