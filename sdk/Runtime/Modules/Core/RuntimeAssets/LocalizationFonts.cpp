/*
 * Chooses a font in two steps: the language selects a slot, then an empty slot gives way to the
 * base font.
 */
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationFonts.h"

namespace brenwick5::VorlenGames::CoreModules {

std::shared_ptr<engine::Font> LocalizationFonts::GetFontFromLanguage(Interfaces::LanguageType languageType) const {
  const std::shared_ptr<engine::Font>* chosen = &baseFont;
  switch (languageType) {
    case Interfaces::LanguageType::Japanese:
      chosen = &japaneseFont;
      break;
    case Interfaces::LanguageType::Chinese:
      chosen = &chineseFont;
      break;
    case Interfaces::LanguageType::Korean:
      chosen = &koreanFont;
      break;
    default:
      break;
  }
  // With japaneseFont unset, Japanese gets baseFont; the result is null only when baseFont is null
  // too.
  return *chosen ? *chosen : baseFont;
}

}  // namespace brenwick5::VorlenGames::CoreModules
