/*
 * Lets a test check which ints a module saves, in what order and with which flag; reads return the
 * caller's default and other writes are dropped.
 */
#pragma once
// A prefs module that keeps only the ints set through it, with their flags.

#include <string>
#include <tuple>
#include <vector>

#include "Runtime/Interfaces/Prefs/IPrefs.h"

namespace sdk_modules_test {

class RecordingPrefs final : public brenwick5::VorlenGames::Interfaces::IPrefs {
 public:
  using SetIntCall = std::tuple<std::string, int, bool>;

  // All container names lead to this object, so setInts does not show which container was used.
  IPrefsContainer& operator[](const std::string&) override { return *this; }
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  bool SetBool(const std::string&, bool, bool) override { return false; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  bool SetInt(const std::string& key, int writeValue, bool important) override {
    setInts.emplace_back(key, writeValue, important);
    // Returns the flag itself: SetInt("level", 3, true) records {"level", 3, true} and returns
    // true, while the same call with false is recorded too but returns false.
    return important;
  }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  bool SetFloat(const std::string&, float, bool) override { return false; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool SetString(const std::string&, const std::string&, bool) override { return false; }
  void Save() override {}
  bool HasKey(const std::string&) override { return false; }
  void DeleteKey(const std::string&) override {}
  void DeleteAll() override {}
  void ReadObjectText(const std::string&, const ObjectDecoder&) override {}
  bool WriteObjectText(const std::string&, const std::string&, bool) override { return false; }

  // Grows by one entry per call, repeated keys included; GetInt does not read it.
  std::vector<SetIntCall> setInts;
};

}  // namespace sdk_modules_test
