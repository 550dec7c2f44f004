#pragma once
// The fonts that can draw the overlay's texts: one base font and one each for Japanese, Chinese
// and Korean. The three CJK fonts are optional; where one is not set, the base font stands in.
//
// JSON: {"baseFont": {"asset": "VorlenSDK/Fonts/DejaVuSans"}, "japaneseFont": null, ...}

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/gui/Font.h"
#include "Runtime/Interfaces/Language/LanguageType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct LocalizationFonts {
  std::shared_ptr<engine::Font> baseFont;
  std::shared_ptr<engine::Font> japaneseFont;
  std::shared_ptr<engine::Font> chineseFont;
  std::shared_ptr<engine::Font> koreanFont;

  // Every language but the three CJK ones, and any value outside the enumeration, takes the
  // base font.
  std::shared_ptr<engine::Font> operator[](Interfaces::LanguageType languageType) const {
    return GetFontFromLanguage(languageType);
  }

  static void Fields(engine::FieldList<LocalizationFonts>& list) {
    list.Add("baseFont", &LocalizationFonts::baseFont)
        .Add("japaneseFont", &LocalizationFonts::japaneseFont)
        .Add("chineseFont", &LocalizationFonts::chineseFont)
        .Add("koreanFont", &LocalizationFonts::koreanFont);
  }

 private:
  std::shared_ptr<engine::Font> GetFontFromLanguage(Interfaces::LanguageType languageType) const;
};

}  // namespace brenwick5::VorlenGames::CoreModules
