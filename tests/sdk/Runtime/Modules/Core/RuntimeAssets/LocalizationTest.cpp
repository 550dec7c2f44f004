/*
 * Checks how a localization asset answers for texts and fonts, and how it and a shared element
 * style behave once loaded from the test data. The fixture registers the module types, then loads
 * one overlay asset that most tests query through its text table and font set. Lookups by key give
 * an entry or null, while Text always gives a string, so the tests pin down which fallback
 * applies: English, the base font, an empty text or a warning. Resources hands out shared objects,
 * and several checks compare addresses for that reason.
 */
#include "Runtime/Modules/Core/RuntimeAssets/Localization.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/World.h"
#include "engine/gui/GUIStyle.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Core/RuntimeAssets/ElementStyle.h"
#include "Runtime/Support/EnumNames.h"

namespace {

namespace sdk = brenwick5::VorlenGames;
using sdk::CoreModules::ElementStyle;
using sdk::CoreModules::Localization;
using sdk::CoreModules::LocalizationText;
using sdk::Interfaces::LanguageType;

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    sdk::CoreModules::RegisterCoreModuleTypes();
    localization = engine::Resources::Load<Localization>("Localization/Overlay");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // localization without checking it again.
    ASSERT_NE(localization, nullptr);
  }

  std::shared_ptr<engine::Font> Font(std::string_view path) const { return engine::Resources::Load<engine::Font>(path); }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  std::shared_ptr<Localization> localization;
};

TEST_F(LocalizationTest, EachLanguageReadsItsOwnField) {
  // The loop covers each enumerator, and the asset stores the enumerator's own name as its text,
  // so Turkish must read "Turkish". A field wired to the wrong language shows up as the wrong
  // name.
  for (const auto& member : EnumMembers(LanguageType{})) {
    EXPECT_EQ(localization->Table().Text("LanguageName", member.value), member.name);
  }
}

TEST_F(LocalizationTest, AValueOutsideTheLanguagesGetsEnglishAndTheBaseFont) {
  // The cast yields a value that matches no enumerator, as a stale or damaged setting might. Texts
  // and fonts choose their fallbacks separately, so both are checked.
  const auto outside = static_cast<LanguageType>(99);
  EXPECT_EQ(localization->Table().Text("LanguageName", outside), "English");
  EXPECT_EQ(localization->Fonts()[outside], Font("Fonts/Base"));
}

TEST_F(LocalizationTest, TheFirstEntryOfAKeyAnswersForEveryLanguage) {
  const LocalizationText* close = localization->Table()["Close"];
  ASSERT_NE(close, nullptr);
  // Comparing addresses shows which of the entries with this key was found, which equal texts
  // could not. It works because the table refers to the same object that Resources returns for the
  // path.
  EXPECT_EQ(close, engine::Resources::Load<LocalizationText>("Localization/Texts/CloseFirst").get());
  EXPECT_EQ(localization->Table().Text("Close", LanguageType::English), "Close");
  // Left empty in the first entry: empty, neither English nor the second entry's text.
  EXPECT_EQ(localization->Table().Text("Close", LanguageType::Russian), "");
}

TEST_F(LocalizationTest, AKeyDifferingOnlyInLetterCaseFindsNothing) {
  EXPECT_EQ(localization->Table()["close"], nullptr);
}

// Text and font are chosen independently: Japanese has an empty text here but still gets its own
// font, while Chinese has neither and gets the base font.
TEST_F(LocalizationTest, EachLanguageIsDrawnWithItsFontAndAMissingCjkFontFallsBackToTheBase) {
  const struct {
    LanguageType language;
    std::string text;
    std::string font;
  } cases[] = {
      {LanguageType::Korean, "닫기", "Fonts/Korean"},
      {LanguageType::Hindi, "बंद करें", "Fonts/Base"},
      {LanguageType::Japanese, "", "Fonts/Japanese"},
      {LanguageType::Chinese, "", "Fonts/Base"},
      {LanguageType::English, "Close", "Fonts/Base"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(localization->Table().Text("Close", c.language), c.text) << sdk::Support::EnumText(c.language);
    EXPECT_EQ(localization->Fonts()[c.language], Font(c.font)) << sdk::Support::EnumText(c.language);
  }
}

TEST_F(LocalizationTest, AKeyTheTableLacksGivesAnEmptyTextAndOneWarning) {
  std::vector<std::string> warnings;
  // The listener captures a local vector by reference, so the previous one has to be put back
  // before this test returns. Restoring it ahead of the checks keeps that true whatever their
  // outcome.
  const auto previous = engine::Debug::SetListener([&](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Warning) warnings.emplace_back(line);
  });
  const std::string text = localization->Table().Text("PauseMessage", LanguageType::German);
  engine::Debug::SetListener(previous);
  EXPECT_EQ(text, "");
  EXPECT_EQ(warnings, (std::vector<std::string>{"There is no (PauseMessage) in localization table."}));
}

TEST_F(LocalizationTest, TheLoaderRefusesAnEmptyTextEntry) {
  try {
    engine::Resources::Load<Localization>("Broken/EmptyTextEntry");
    FAIL() << "a table with an empty entry must not load";
  } catch (const engine::SceneLoadError& error) {
    // Only the part naming the field and the entry is matched, so the loader may put other details
    // around it.
    EXPECT_NE(std::string(error.what()).find("field 'Texts': entry 1 is empty"), std::string::npos) << error.what();
  }
}

TEST_F(LocalizationTest, AnElementStyleHandsOutItsOneSharedStyle) {
  const auto shared = engine::Resources::Load<ElementStyle>("Styles/Shared");
  ASSERT_NE(shared, nullptr);
  engine::GUIStyle& first = *shared;
  // The temporary pointer from this Load is gone at the end of the statement. The reference stays
  // valid because shared still owns the same object.
  engine::GUIStyle& second = *engine::Resources::Load<ElementStyle>("Styles/Shared");
  first.fontSize = 40;
  first.font = Font("Fonts/Korean");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.fontSize, 40);
  // The alignment was not written through first, so it shows that the style's loaded values remain
  // beside the changed ones.
  EXPECT_EQ(second.alignment, engine::TextAnchor::MiddleCenter);
}

}  // namespace
