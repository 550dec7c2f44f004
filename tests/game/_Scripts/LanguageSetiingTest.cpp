// The language toggles act as radio buttons over the SDK's language and the phrase tables, and
// LocalizeSetting hands the SDK's language to the tables when a scene starts.
#include "_Scripts/LanguageSetiing.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "GameSceneTest.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/services/Localization.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using engine::Localization;

// The same names serve as object names in the menu, as names of the phrase files and as the
// language in the log line, so one string per case is enough for all the checks.
constexpr std::array<const char*, 4> kToggles = {"English", "Russian", "Turkish", "Spanish"};

// The four toggles, all on as authored, two localised labels, and the toggles' owner.
constexpr const char* kMenu = R"({"objects": [
    {"id": 1, "name": "English", "components": [{"id": 11, "type": "Toggle"}]},
    {"id": 2, "name": "Russian", "components": [{"id": 12, "type": "Toggle"}]},
    {"id": 3, "name": "Turkish", "components": [{"id": 13, "type": "Toggle"}]},
    {"id": 4, "name": "Spanish", "components": [{"id": 14, "type": "Toggle"}]},
    {"id": 5, "name": "Play", "components": [{"id": 15, "type": "Text"},
        {"id": 16, "type": "LocalizedText", "fields": {"key": "menu.play"}}]},
    {"id": 6, "name": "Sound", "components": [{"id": 17, "type": "Text"},
        {"id": 18, "type": "LocalizedText", "fields": {"key": "menu.sound"}}]},
    {"id": 7, "name": "Languages", "components": [{"id": 19, "type": "LanguageSetiing", "fields": {
        "enToggle": {"ref": 11}, "ruToggle": {"ref": 12}, "trToggle": {"ref": 13}, "esToggle": {"ref": 14}}}]}]})";

// There are no toggles here, so a change of the phrase tables can only come from LocalizeSetting.
constexpr const char* kStarter = R"({"objects": [
    {"id": 1, "name": "Starter", "components": [{"id": 2, "type": "LocalizeSetting"}]}]})";

class LanguageTest : public gametest::GameSceneTest {
 protected:
  // The project folder links to the shipped data, so these are the shipped phrases. The tables
  // live in one shared instance that outlasts the test, which is why the destructor empties them.
  LanguageTest() { Localization::Instance().LoadFolder(project.path() / Localization::kFolder); }
  ~LanguageTest() override { Localization::Instance().Clear(); }

  void LoadMenu() { objects = Load(kMenu); }
  engine::Toggle& ToggleOf(const char* language) { return *objects[language]->GetComponent<engine::Toggle>(); }
  // Goes in through the click handler, as a user's click would, so the toggle changes and its
  // listeners run; setting the state directly would skip part of that path.
  void Tap(const char* language) {
    engine::PointerEventData click;
    ToggleOf(language).OnPointerClick(click);
  }
  // The one toggle that is on, or "" when not exactly one is.
  std::string Selected() {
    std::string selected;
    int on = 0;
    for (const char* language : kToggles) {
      if (ToggleOf(language).isOn()) selected = language, ++on;
    }
    return on == 1 ? selected : "";
  }
  std::string Label(const char* name) { return objects[name]->GetComponent<engine::Text>()->text(); }
  // Reads the phrase straight from the file instead of asking Localization, so the expected text
  // does not depend on the code under test. A missing key throws and fails the test.
  std::string Phrase(const std::string& language, const char* key) {
    std::ifstream file(project.path() / Localization::kFolder / (language + ".json"));
    return nlohmann::json::parse(file).at(key).get<std::string>();
  }
  std::size_t Lines(const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : console.lines) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(LanguageTest, TheSdkLanguageSelectsItsToggleAndEveryOtherSelectsEnglish) {
  struct Case {
    LanguageType sdk;
    const char* toggle;
  };
  // German and Japanese have no toggle in this menu. The English toggle and the English phrases
  // are then used, while the SDK keeps its own language: with German set, Current() is still
  // German after loading.
  for (const Case c : {Case{LanguageType::English, "English"}, Case{LanguageType::Russian, "Russian"},
                       Case{LanguageType::Turkish, "Turkish"}, Case{LanguageType::Spanish, "Spanish"},
                       Case{LanguageType::German, "English"}, Case{LanguageType::Japanese, "English"}}) {
    SCOPED_TRACE(c.toggle);
    VorlenSDK::Language()->SetCurrent(c.sdk);
    // Cleared after SetCurrent, so that a line counted below can only come from creating the menu.
    console.lines.clear();
    LoadMenu();
    EXPECT_EQ(Selected(), c.toggle);
    EXPECT_EQ(Localization::Instance().currentLanguage(), c.toggle);
    EXPECT_EQ(Label("Play"), Phrase(c.toggle, "menu.play"));
    EXPECT_EQ(VorlenSDK::Language()->Current(), c.sdk) << "creation writes no language";
    // The log is checked as well because writing the same language again, such as English over
    // English, would leave Current() unchanged.
    EXPECT_EQ(Lines("Language set to"), 0u);
    // The old menu has to be gone before the next case loads another one with the same names; the
    // frame lets the destruction take effect.
    for (auto& [name, object] : objects) engine::Destroy(object.get());
    Frame();
  }
}

TEST_F(LanguageTest, TappingALanguageSelectsOnlyItAndSwitchesEveryText) {
  LoadMenu();
  struct Case {
    const char* toggle;
    LanguageType sdk;
  };
  // Each case starts from the language the one before it left, and English comes last, so that
  // tapping it is a real switch and not the starting state.
  for (const Case c : {Case{"Turkish", LanguageType::Turkish}, Case{"Spanish", LanguageType::Spanish},
                       Case{"Russian", LanguageType::Russian}, Case{"English", LanguageType::English}}) {
    SCOPED_TRACE(c.toggle);
    console.lines.clear();
    Tap(c.toggle);
    EXPECT_EQ(Selected(), c.toggle);
    EXPECT_EQ(VorlenSDK::Language()->Current(), c.sdk);
    // Exactly one line: turning the previous toggle off must not make its handler write a language
    // too.
    EXPECT_EQ(Lines(std::string("Language set to ") + c.toggle + "."), 1u);
    EXPECT_EQ(Localization::Instance().currentLanguage(), c.toggle);
    EXPECT_EQ(Label("Play"), Phrase(c.toggle, "menu.play"));
    EXPECT_EQ(Label("Sound"), Phrase(c.toggle, "menu.sound"));
  }
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(LanguageTest, TappingTheActiveToggleLeavesItOnAndChangesNothing) {
  VorlenSDK::Language()->SetCurrent(LanguageType::Turkish);
  LoadMenu();
  console.lines.clear();
  // A click on a toggle that is on would turn it off, so the handler has to put it back. The
  // second tap shows that doing so once does not spoil the next time.
  for (int tap = 0; tap < 2; ++tap) {
    Tap("Turkish");
    EXPECT_EQ(Selected(), "Turkish");
  }
  EXPECT_EQ(Lines("Language set to"), 0u);
  EXPECT_EQ(VorlenSDK::Language()->Current(), LanguageType::Turkish);
  EXPECT_EQ(Localization::Instance().currentLanguage(), "Turkish");
  Tap("Spanish");
  EXPECT_EQ(Selected(), "Spanish") << "the handler that put itself back still answers";
}

TEST_F(LanguageTest, LocalizeSettingHandsTheSdkLanguageToThePhraseTables) {
  struct Case {
    LanguageType sdk;
    const char* tables;
  };
  // German has phrases although the menu offers no toggle for it, so it is passed on as it is.
  // French and Chinese end at English.
  for (const Case c : {Case{LanguageType::Russian, "Russian"}, Case{LanguageType::Turkish, "Turkish"},
                       Case{LanguageType::German, "German"}, Case{LanguageType::Spanish, "Spanish"},
                       Case{LanguageType::English, "English"}, Case{LanguageType::French, "English"},
                       Case{LanguageType::Chinese, "English"}}) {
    SCOPED_TRACE(c.tables);
    VorlenSDK::Language()->SetCurrent(c.sdk);
    // A known other language is set before each case. Without it, French and Chinese would find
    // English left over from the case before and pass even if nothing were handed over.
    Localization::Instance().SetCurrentLanguage("Spanish");
    console.lines.clear();
    // No frame follows, so the language must already be handed over while the scene's objects are
    // waking.
    Load(kStarter);
    EXPECT_EQ(Localization::Instance().currentLanguage(), c.tables);
    EXPECT_EQ(Lines("Language set to"), 0u) << "the SDK's language is never written";
  }
}

}  // namespace
