/*
 * Holds two lists that have to agree: Describe binds each JSON key to a member, and
 * GetStringFromLanguage leads from a language to that same member. A new language needs the
 * member, a field and a case.
 */
#include "engine/core/TypeRegistry.h"
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationText.h"

namespace brenwick5::VorlenGames::CoreModules {

void LocalizationText::Describe(engine::TypeBuilder<LocalizationText>& type) {
  // The keys are spelled as the data has them: those up to Korean end in "Value", the later ones
  // do not. A key changed here no longer matches existing assets.
  type.Field("Key", &LocalizationText::key)
      .Field("englishValue", &LocalizationText::englishValue)
      .Field("russianValue", &LocalizationText::russianValue)
      .Field("japaneseValue", &LocalizationText::japaneseValue)
      .Field("chineseValue", &LocalizationText::chineseValue)
      .Field("turkishValue", &LocalizationText::turkishValue)
      .Field("hindiValue", &LocalizationText::hindiValue)
      .Field("koreanValue", &LocalizationText::koreanValue)
      .Field("portuguese", &LocalizationText::portuguese)
      .Field("indonesian", &LocalizationText::indonesian)
      .Field("german", &LocalizationText::german)
      .Field("spanish", &LocalizationText::spanish)
      .Field("italian", &LocalizationText::italian)
      .Field("ukrainian", &LocalizationText::ukrainian)
      .Field("polish", &LocalizationText::polish)
      .Field("french", &LocalizationText::french);
}

// Returns a reference into this asset, so it is valid only while the asset lives and the string is
// not replaced.
const std::string& LocalizationText::GetStringFromLanguage(Interfaces::LanguageType languageType) const {
  using enum Interfaces::LanguageType;
  switch (languageType) {
    case Russian:
      return russianValue;
    case Japanese:
      return japaneseValue;
    case Chinese:
      return chineseValue;
    case Turkish:
      return turkishValue;
    case Hindi:
      return hindiValue;
    case Korean:
      return koreanValue;
    case Portuguese:
      return portuguese;
    case Indonesian:
      return indonesian;
    case German:
      return german;
    case Spanish:
      return spanish;
    case Italian:
      return italian;
    case Ukrainian:
      return ukrainian;
    case Polish:
      return polish;
    case French:
      return french;
    // English has no case of its own and arrives here, and so would an enumerator added without a
    // case: it would show English with no warning.
    default:
      return englishValue;
  }
}

}  // namespace brenwick5::VorlenGames::CoreModules
