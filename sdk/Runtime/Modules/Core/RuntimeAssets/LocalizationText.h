#pragma once
// One overlay text in every supported language, under its lookup key. The strings are shown as
// they are: one left empty stays empty, with no fall-back to English. A text may hold "[...]"
// for a number of seconds that the countdown fills in.
//
// JSON fields: "Key", "englishValue", "russianValue", "japaneseValue", "chineseValue",
// "turkishValue", "hindiValue", "koreanValue", "portuguese", "indonesian", "german", "spanish",
// "italian", "ukrainian", "polish", "french".

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "Runtime/Interfaces/Language/LanguageType.h"

namespace brenwick5::VorlenGames::CoreModules {

class LocalizationText final : public engine::Asset {
 public:
  const std::string& Key() const { return key; }
  // English for English and for any value outside the enumeration.
  const std::string& operator[](Interfaces::LanguageType languageType) const {
    return GetStringFromLanguage(languageType);
  }

  static void Describe(engine::TypeBuilder<LocalizationText>& type);

 private:
  const std::string& GetStringFromLanguage(Interfaces::LanguageType languageType) const;

  std::string key;
  std::string englishValue;
  std::string russianValue;
  std::string japaneseValue;
  std::string chineseValue;
  std::string turkishValue;
  std::string hindiValue;
  std::string koreanValue;
  std::string portuguese;
  std::string indonesian;
  std::string german;
  std::string spanish;
  std::string italian;
  std::string ukrainian;
  std::string polish;
  std::string french;
};

}  // namespace brenwick5::VorlenGames::CoreModules
