/*
 * Checks how the current language is chosen, saved and announced. Outside the editor a saved
 * choice wins and the device's language is the fallback; in the editor the runtime settings
 * decide. The fixture's modules share one key-value store, so making a second module over it plays
 * the part of the next start of the program. Choices are saved under a key that begins with the
 * platform's name, and changes are announced as events on the aggregator.
 */
#include "Runtime/Modules/Engine/Language/EngineLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Common/TestSupport/EventRecords.h"
#include "Common/TestSupport/LogRecords.h"
#include "Fakes/FakeModules.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"
#include "Runtime/Support/Format.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryKeyValueStore.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::EngineModules::EngineLanguage;
using brenwick5::VorlenGames::EngineModules::EnginePrefs;
using engine::SystemLanguage;
using sdk_test::FakePlatform;
using I::LanguageType;

class EngineLanguageTest : public testing::Test {
 protected:
  // Each call builds a new module with new prefs over the shared store. What a second module knows
  // of an earlier choice must therefore have come through the store, not from memory.
  std::unique_ptr<EngineLanguage> Make(I::PlatformType platform = I::PlatformType::Unknown) {
    return std::make_unique<EngineLanguage>(aggregator, std::make_shared<EnginePrefs>(store),
                                            std::make_shared<FakePlatform>(platform), settings);
  }
  void SetDevice(SystemLanguage language) { world.application().SetSystemLanguage(language); }
  // The default container's entry, as the next start reads it.
  std::optional<std::string> Stored() const { return store.GetString("json-data"); }
  // Reduces the recorded events to their languages, in the order they were published, so tests can
  // compare plain lists.
  std::vector<LanguageType> Announced() const {
    std::vector<LanguageType> languages;
    for (const auto& record : announced.records) languages.push_back(record.languageType);
    return languages;
  }

  engine::World world{{}};
  // The prefs write into this very object, since `Stored` sees their changes. It must outlive
  // every module made from it, which holds here because the tests keep their modules in locals.
  engine::MemoryKeyValueStore store;
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<M::RuntimeSettings> settings = std::make_shared<M::RuntimeSettings>();
  sdk_modules_test::LogRecords log{aggregator};
  // Subscribed before any test makes a module, so an announcement made during construction would
  // be caught as well.
  sdk_modules_test::EventRecords<M::LanguageMasterEvent> announced{aggregator};
};

// The device's language decides until a language is chosen; codes without an SDK language are
// English, among them both specific Chinese forms.
struct DeviceCase {
  SystemLanguage device;
  LanguageType current;
};

// Prints the code as a number, which matches the test names below.
void PrintTo(const DeviceCase& deviceCase, std::ostream* out) {
  *out << static_cast<int>(deviceCase.device);
}

class DeviceLanguage : public EngineLanguageTest, public testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceLanguage, IsCurrentWhileNothingIsChosen) {
  SetDevice(GetParam().device);
  EXPECT_EQ(Make()->Current(), GetParam().current);
  // Merely reading the language must not save it. Otherwise the device's language of the first
  // start would become a fixed choice, and later changes on the device would be ignored.
  EXPECT_FALSE(Stored());
}

// Builds one case for every system-language code, so codes without an SDK language are covered
// without being listed.
std::vector<DeviceCase> DeviceCases() {
  std::vector<DeviceCase> cases;
  // Starts with English for each code up to and including Unknown. The position in the vector
  // equals the code, which the replacement below relies on.
  for (int code = 0; code <= static_cast<int>(SystemLanguage::Unknown); ++code) {
    cases.push_back({static_cast<SystemLanguage>(code), LanguageType::English});
  }
  const std::vector<DeviceCase> known{
      {SystemLanguage::Chinese, LanguageType::Chinese},       {SystemLanguage::French, LanguageType::French},
      {SystemLanguage::German, LanguageType::German},         {SystemLanguage::Indonesian, LanguageType::Indonesian},
      {SystemLanguage::Italian, LanguageType::Italian},       {SystemLanguage::Japanese, LanguageType::Japanese},
      {SystemLanguage::Korean, LanguageType::Korean},         {SystemLanguage::Polish, LanguageType::Polish},
      {SystemLanguage::Portuguese, LanguageType::Portuguese}, {SystemLanguage::Russian, LanguageType::Russian},
      {SystemLanguage::Spanish, LanguageType::Spanish},       {SystemLanguage::Turkish, LanguageType::Turkish},
      {SystemLanguage::Ukrainian, LanguageType::Ukrainian},   {SystemLanguage::Hindi, LanguageType::Hindi}};
  // Uses the code as the index. Russian, for example, has code 30, so cases[30] changes from
  // English to Russian. An entry with a code beyond Unknown would write past the end of the
  // vector.
  for (const DeviceCase& knownCase : known) cases[static_cast<int>(knownCase.device)] = knownCase;
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Codes, DeviceLanguage, testing::ValuesIn(DeviceCases()),
                         [](const testing::TestParamInfo<DeviceCase>& info) {
                           // Names the tests by number, such as "Code30" for Russian, because a
                           // bare number would say little in a test list.
                           return std::string("Code") += std::to_string(static_cast<int>(info.param.device));
                         });

// A chosen language is stored as its system-language number and reads back as itself.
struct ChoiceCase {
  // `readBack` is kept apart from `chosen` because a value outside the enumeration does not come
  // back as itself but as English.
  LanguageType chosen;
  int storedCode;
  LanguageType readBack;
};

void PrintTo(const ChoiceCase& choiceCase, std::ostream* out) {
  *out << brenwick5::VorlenGames::Support::ToText(choiceCase.chosen);
}

class ChosenLanguage : public EngineLanguageTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChosenLanguage, IsStoredAsItsCodeAndReadBack) {
  // Greek has no SDK language and by itself gives English, so any other language read back below
  // must come from the store.
  SetDevice(SystemLanguage::Greek);
  // The temporary module is gone at the end of this statement, so the choice must already have
  // been saved by then.
  Make()->SetCurrent(GetParam().chosen);
  const std::string code = std::to_string(GetParam().storedCode);
  // The entry is a JSON object whose key is the platform name followed by "-language-current" and
  // whose value is the Base64 form of the decimal code. Russian, code 30, is stored as "MzA=".
  EXPECT_EQ(Stored(), "{\"Unknown-language-current\":\"" +
                          brenwick5::VorlenGames::CommonModules::SerializationTools::EncodeBase64(code) + "\"}");
  EXPECT_EQ(Make()->Current(), GetParam().readBack);
}

// The numbers are system-language codes, not LanguageType values. The last two rows choose 15 and
// -1, which name no language: both are stored as 10, the code of English.
INSTANTIATE_TEST_SUITE_P(
    Languages, ChosenLanguage,
    testing::Values(ChoiceCase{LanguageType::English, 10, LanguageType::English},
                    ChoiceCase{LanguageType::Russian, 30, LanguageType::Russian},
                    ChoiceCase{LanguageType::Japanese, 22, LanguageType::Japanese},
                    ChoiceCase{LanguageType::Chinese, 6, LanguageType::Chinese},
                    ChoiceCase{LanguageType::Turkish, 37, LanguageType::Turkish},
                    ChoiceCase{LanguageType::Hindi, 42, LanguageType::Hindi},
                    ChoiceCase{LanguageType::Korean, 23, LanguageType::Korean},
                    ChoiceCase{LanguageType::Portuguese, 28, LanguageType::Portuguese},
                    ChoiceCase{LanguageType::Indonesian, 20, LanguageType::Indonesian},
                    ChoiceCase{LanguageType::German, 15, LanguageType::German},
                    ChoiceCase{LanguageType::Spanish, 34, LanguageType::Spanish},
                    ChoiceCase{LanguageType::Italian, 21, LanguageType::Italian},
                    ChoiceCase{LanguageType::Ukrainian, 38, LanguageType::Ukrainian},
                    ChoiceCase{LanguageType::Polish, 27, LanguageType::Polish},
                    ChoiceCase{LanguageType::French, 14, LanguageType::French},
                    ChoiceCase{static_cast<LanguageType>(15), 10, LanguageType::English},
                    ChoiceCase{static_cast<LanguageType>(-1), 10, LanguageType::English}),
    [](const testing::TestParamInfo<ChoiceCase>& info) {
      const int value = static_cast<int>(info.param.chosen);
      // A test name cannot contain a minus sign, so -1 becomes "Minus1".
      if (value < 0) return std::string("Minus") += std::to_string(-value);
      return brenwick5::VorlenGames::Support::ToText(info.param.chosen);
    });

TEST_F(EngineLanguageTest, ASetLogsStoresAndAnnouncesEvenWhenNothingChanges) {
  SetDevice(SystemLanguage::Russian);
  auto language = Make();
  language->SetCurrent(LanguageType::Turkish);
  // Changing the device after a choice has no effect; the next check still expects Turkish.
  SetDevice(SystemLanguage::German);
  EXPECT_EQ(language->Current(), LanguageType::Turkish);
  // Removes the entry behind the module's back while its container still holds the value in
  // memory. If the second set wrote anything, the key would reappear in the store.
  store.DeleteKey("json-data");
  language->SetCurrent(LanguageType::Turkish);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"EngineLanguage: Language set to Turkish.",
                                                   "EngineLanguage: Language set to Turkish."}));
  EXPECT_EQ(Announced(), (std::vector<LanguageType>{LanguageType::Turkish, LanguageType::Turkish}));
  // Unchanged in the container, so the second set wrote nothing.
  EXPECT_FALSE(Stored());
}

TEST_F(EngineLanguageTest, TheKeyIsNamedAfterThePlatformReportedWhenTheModuleWasMade) {
  // "MzQ=" in the expected entry is the Base64 form of 34, the code of Spanish.
  Make(I::PlatformType::Android_Generic)->SetCurrent(LanguageType::Spanish);
  EXPECT_EQ(Stored(), R"({"Android_Generic-language-current":"MzQ="})");
  SetDevice(SystemLanguage::Korean);
  EXPECT_EQ(Make(I::PlatformType::Android_Generic)->Current(), LanguageType::Spanish);
  // The same store under another platform name has no matching key, so the device's Korean
  // decides. A choice made on one platform does not carry over to another.
  EXPECT_EQ(Make(I::PlatformType::Unknown)->Current(), LanguageType::Korean);
}

TEST_F(EngineLanguageTest, InTheEditorTheSettingsDecideAndASetStillReachesTheSaves) {
  // "MzA=" is 30, a saved choice of Russian. The editor must pass over it in favour of the
  // settings.
  store.SetString("json-data", R"({"Unknown-language-current":"MzA="})");
  world.application().SetIsEditor(true);
  settings->SetLanguageType(LanguageType::Polish);
  auto language = Make();
  EXPECT_EQ(language->Current(), LanguageType::Polish);
  language->SetCurrent(LanguageType::Italian);
  // In the editor a set goes to two places: the settings, which answer the next query, and the
  // saves, where "MjE=", the code 21 of Italian, replaces the Russian entry.
  EXPECT_EQ(settings->LanguageType(), LanguageType::Italian);
  EXPECT_EQ(Stored(), R"({"Unknown-language-current":"MjE="})");
}

// Not Base64, not JSON, not stored as an object, or a number that names no system language: a
// fraction, or one beyond the enumeration, which a plain cast would truncate or overflow.
TEST_F(EngineLanguageTest, AStoredValueThatCannotBeDecodedCountsAsNoChoice) {
  // Russian keeps the device's answer apart from the English that a stored code without SDK texts
  // gives in the second loop.
  SetDevice(SystemLanguage::Russian);
  // Wraps a text in Base64 under the right key, so these cases get past the outer layers and test
  // how the number itself is read.
  const auto encoded = [](const std::string& json) {
    return R"({"Unknown-language-current":")" +
           brenwick5::VorlenGames::CommonModules::SerializationTools::EncodeBase64(json) + "\"}";
  };
  // Even "30.0" is refused, although its value is whole, and so is a quoted "30". The codes end at
  // 43, which makes 44 the first one beyond them; 18446744073709551615 is the largest unsigned
  // 64-bit number and does not fit a signed integer.
  for (const std::string& stored :
       {std::string(R"({"Unknown-language-current":"not base64"})"), encoded("abc"),
        std::string(R"({"Unknown-language-current":null})"), std::string(R"({"Unknown-language-current":30})"),
        encoded("30.7"), encoded("30.0"), encoded("1e30"), encoded("-1e30"), encoded("-1"), encoded("44"),
        encoded("99"), encoded("18446744073709551615"), encoded("\"30\"")}) {
    store.SetString("json-data", stored);
    // A new module for each value, so that nothing read from the previous entry is still in
    // memory.
    EXPECT_EQ(Make()->Current(), LanguageType::Russian) << stored;
  }
  // A system language that the SDK has no texts for is a choice, of English; so is the last member.
  for (const std::string& stored : {encoded("0"), encoded("43")}) {
    store.SetString("json-data", stored);
    EXPECT_EQ(Make()->Current(), LanguageType::English) << stored;
  }
}

TEST_F(EngineLanguageTest, TheEndOfStartUpAnnouncesTheCurrentLanguageOnce) {
  SetDevice(SystemLanguage::Ukrainian);
  auto language = Make();
  // The source matches but the type does not; in the next event it is the other way round. Neither
  // may cause an announcement, so the module has to check both.
  aggregator->Publish(M::RootMasterEvent(C::EventSource::Constructor, C::EventType::Error));
  aggregator->Publish(M::RootMasterEvent(C::EventSource::Countdown, C::EventType::Success));
  EXPECT_TRUE(Announced().empty());
  aggregator->Publish(M::RootMasterEvent::constructorSuccess);
  EXPECT_EQ(Announced(), std::vector<LanguageType>{LanguageType::Ukrainian});

  // Destroying the module must end its subscription. Otherwise the next event would reach a dead
  // object, or at least add a second announcement.
  language.reset();
  aggregator->Publish(M::RootMasterEvent::constructorSuccess);
  EXPECT_EQ(Announced().size(), 1u);
}

// Uses no fixture, because the fixture's world would exist before the test could change the
// environment. LC_ALL is set first, as it overrides the other locale variables.
TEST(EngineLanguageLocale, TheDevicesLanguageComesFromTheLocale) {
  const char* previous = getenv("LC_ALL");
  // Copies the text, since the pointer from getenv may become invalid once setenv changes the
  // variable. The optional keeps "not set" apart from "set to an empty text".
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  {
    engine::World world{{}};
    engine::MemoryKeyValueStore store;
    const EngineLanguage language(std::make_shared<M::EventAggregator>(), std::make_shared<EnginePrefs>(store),
                                  std::make_shared<FakePlatform>(I::PlatformType::Unknown),
                                  std::make_shared<M::RuntimeSettings>());
    EXPECT_EQ(language.Current(), LanguageType::Russian);
  }
  // Puts the variable back for later tests in the same process. EXPECT does not leave the test, so
  // this also runs after a failed check above.
  if (saved) {
    setenv("LC_ALL", saved->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

}  // namespace
