#pragma once
// A prefs module is itself its default container "json-data": every container operation on the
// module goes to the container that operator[] hands out under that name. Subclasses supply
// operator[] only.

#include <string>
#include <string_view>

#include "Runtime/Interfaces/Prefs/IPrefs.h"

namespace brenwick5::VorlenGames::CommonModules {

class DefaultContainerPrefs : public Interfaces::IPrefs {
 public:
  static constexpr std::string_view defaultContainerKey = "json-data";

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
  Interfaces::IPrefsContainer& DefaultContainer() { return (*this)[std::string(defaultContainerKey)]; }
};

}  // namespace brenwick5::VorlenGames::CommonModules
