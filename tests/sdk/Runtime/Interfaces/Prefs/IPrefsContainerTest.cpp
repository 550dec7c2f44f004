/*
 * Exercises the typed object access that IPrefsContainer builds on top of its text operations.
 * SetObject turns a value into JSON text and passes it to WriteObjectText; GetObject asks
 * ReadObjectText for the text and decodes it in a callback. A small in-memory container supplies
 * those two operations, so the tests can seed or inspect the exact text on either side of the
 * conversion.
 */
#include "Runtime/Interfaces/Prefs/IPrefsContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Interfaces/Language/LanguageType.h"

namespace {

namespace I = brenwick5::VorlenGames::Interfaces;

// Keeps object texts only; the typed operations under test sit in the interface.
class ObjectTexts final : public I::IPrefsContainer {
 public:
  // The scalar accessors are there to satisfy the interface: reads return the default given and
  // writes report false without keeping anything.
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  bool SetBool(const std::string&, bool, bool) override { return false; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  bool SetInt(const std::string&, int, bool) override { return false; }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  bool SetFloat(const std::string&, float, bool) override { return false; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool SetString(const std::string&, const std::string&, bool) override { return false; }
  void Save() override {}
  bool HasKey(const std::string& key) override { return texts.contains(key); }
  void DeleteKey(const std::string& key) override { texts.erase(key); }
  void DeleteAll() override { texts.clear(); }
  // The decoder is not called for an absent key, and that is how the caller's default survives:
  // reading "missing" with default 7 gives 7.
  void ReadObjectText(const std::string& key, const ObjectDecoder& decode) override {
    const auto entry = texts.find(key);
    if (entry != texts.end()) decode(entry->second);
  }
  // Returns the flag it was given, so a test can see from the result of SetObject that the flag
  // arrived and that the answer came back. An existing text under the key is replaced.
  bool WriteObjectText(const std::string& key, const std::string& jsonText, bool important) override {
    texts[key] = jsonText;
    return important;
  }

  std::map<std::string, std::string> texts;
};

TEST(PrefsObjects, AreStoredAsCompactJsonText) {
  ObjectTexts prefs;
  EXPECT_TRUE(prefs.SetObject("language", 30, true));
  EXPECT_FALSE(prefs.SetObject("pair", std::vector<std::string>{"a", "b"}, false));
  // An enumeration is stored as its number, so German becomes 9. Renumbering the members would
  // change the meaning of texts already stored.
  EXPECT_FALSE(prefs.SetObject("choice", I::LanguageType::German, false));
  EXPECT_EQ(prefs.texts, (std::map<std::string, std::string>{
                             {"choice", "9"}, {"language", "30"}, {"pair", R"(["a","b"])"}}));
}

TEST(PrefsObjects, ReadBackTheStoredValueOrTheDefaultForAnAbsentKey) {
  ObjectTexts prefs;
  prefs.texts = {{"language", "30"}, {"pair", R"(["a","b"])"}, {"choice", "9"}};
  // The defaults in these reads differ from the stored values, so a read that wrongly fell back to
  // its default could not pass.
  EXPECT_EQ(prefs.GetObject("language", 0), 30);
  EXPECT_EQ(prefs.GetObject("pair", std::vector<std::string>{}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(prefs.GetObject("choice", I::LanguageType::English), I::LanguageType::German);
  EXPECT_EQ(prefs.GetObject("missing", 7), 7);
}

// Whether a decoding error is caught is the container's choice; the typed side adds no catch.
TEST(PrefsObjects, ATextThatDoesNotFitTheTypeThrowsOutOfTheContainer) {
  ObjectTexts prefs;
  // The text 12 is valid JSON but a number, so it parses and then fails on conversion to a list of
  // strings.
  prefs.texts = {{"language", ""}, {"pair", "12"}};
  EXPECT_ANY_THROW(prefs.GetObject("language", 0));
  EXPECT_ANY_THROW(prefs.GetObject("pair", std::vector<std::string>{}));
}

}  // namespace
