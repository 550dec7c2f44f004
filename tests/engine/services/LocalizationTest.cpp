/*
 * Checks phrase lookup, its fallbacks, language switching and the refusal of broken tables.
 * Localization is one shared instance, so the fixture clears it before and after each test to keep
 * languages, tables and reported phrases from leaking between them. Translate looks in the current
 * language, then in English, and finally returns the key itself. The collected warnings show which
 * of these fallbacks were reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneLoadError.h"
#include "engine/services/Localization.h"
#include "support/ConsoleLines.h"

using engine::Localization;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using engine::LogType;
using test_support::ConsoleLines;

namespace {

const std::filesystem::path kData = ARENA_TEST_DATA_DIR;

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing comes first, because tables or a language left by an earlier test in the same
    // process would change the lookups.
    Localization::Instance().Clear();
    Localization::Instance().LoadFolder(kData / "Localization");
  }
  void TearDown() override { Localization::Instance().Clear(); }

  Localization& localization = Localization::Instance();
  ConsoleLines log;
};

struct Lookup {
  const char* language;
  const char* key;
  const char* text;
};

class LocalizationLookupTest : public LocalizationTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(LocalizationLookupTest, PhraseComesFromTheLanguageThenEnglishThenTheKey) {
  localization.SetCurrentLanguage(GetParam().language);
  EXPECT_EQ(localization.Translate(GetParam().key), GetParam().text);
}

// Russian has no menu.credits, so that case gives the English "Credits". German has no table at
// all and also falls back to English. menu.unknown is in neither Turkish nor English, so the key
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Phrases, LocalizationLookupTest,
                         ::testing::Values(Lookup{"English", "menu.play", "Play"}, Lookup{"Russian", "menu.play", "Играть"},
                                           Lookup{"Turkish", "menu.sound", "Ses"},
                                           Lookup{"Russian", "menu.credits", "Credits"},
                                           Lookup{"German", "menu.play", "Play"},
                                           Lookup{"Turkish", "menu.unknown", "menu.unknown"}));

TEST_F(LocalizationTest, MissingPhraseIsReportedOncePerLanguage) {
  localization.SetCurrentLanguage("Russian");
  localization.Translate("menu.credits");
  // The repeated lookup adds no second warning, so a text translated again and again does not
  // flood the console.
  localization.Translate("menu.credits");
  EXPECT_THAT(log.Of(LogType::Warning), ElementsAre("Localization: no Russian phrase for 'menu.credits'."));
}

TEST_F(LocalizationTest, ChangingTheLanguageTellsListenersOnlyOnARealChange) {
  int changes = 0;
  // The handler captures a local by reference, so it is removed by its token before the test ends.
  const auto token = localization.changed().Add([&] { ++changes; });
  localization.SetCurrentLanguage("Turkish");
  localization.SetCurrentLanguage("Turkish");
  localization.SetCurrentLanguage("");
  localization.changed().Remove(token);
  // Only the first call counts: the second names the language already in use, and the empty name
  // is refused with a warning and leaves Turkish in place.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.currentLanguage(), "Turkish");
  EXPECT_THAT(log.Of(LogType::Warning), ElementsAre(HasSubstr("empty language name")));
}

// A language without phrases is still accepted as the current one; one warning at the switch tells
// that English will be shown.
TEST_F(LocalizationTest, LanguageWithoutATableIsTakenWithAWarning) {
  localization.SetCurrentLanguage("German");
  EXPECT_EQ(localization.currentLanguage(), "German");
  EXPECT_THAT(log.Of(LogType::Warning), ElementsAre("Localization: no phrases for German; texts show English."));
}

TEST_F(LocalizationTest, BrokenTableIsRefusedNamingItsFileAndTheOldTablesStay) {
  try {
    localization.LoadFolder(kData / "BrokenLocalization");
    // Reached only if loading did not throw, so the test cannot pass by skipping the checks in the
    // catch block.
    FAIL() << "a phrase that is not a text was accepted";
  } catch (const engine::SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("English.json"));
    EXPECT_THAT(e.what(), HasSubstr("menu.sound"));
  }
  // A failed load must leave the earlier tables whole. Had they been dropped, this lookup would
  // return "menu.play" instead of the Russian phrase, and a warning would be logged.
  localization.SetCurrentLanguage("Russian");
  EXPECT_EQ(localization.Translate("menu.play"), "Играть");
  EXPECT_THAT(log.Of(LogType::Warning), IsEmpty());
}

}  // namespace
