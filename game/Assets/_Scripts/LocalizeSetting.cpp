/*
 * Translates the SDK's language value into the name the phrase tables use and sets it once, in
 * Awake. The names must match those of the phrase tables.
 */
#include "_Scripts/LocalizeSetting.h"

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/services/Localization.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::LanguageType;

void LocalizeSetting::Describe(engine::TypeBuilder<LocalizeSetting>& /*type*/) {}

void LocalizeSetting::Awake() {
  // Stays in force for every language without a case below.
  const char* name = "English";
  switch (VorlenSDK::Language()->Current()) {
    case LanguageType::Russian: name = "Russian"; break;
    case LanguageType::Turkish: name = "Turkish"; break;
    case LanguageType::German: name = "German"; break;
    case LanguageType::Spanish: name = "Spanish"; break;
    default: break;
  }
  engine::Localization::Instance().SetCurrentLanguage(name);
}

}  // namespace game
