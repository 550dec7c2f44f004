#pragma once
// The SDK's language, announced when it is set and once at start-up.

#include "Runtime/Interfaces/Language/LanguageType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct LanguageMasterEvent {
  constexpr explicit LanguageMasterEvent(Interfaces::LanguageType languageType)
      : languageType(languageType) {}

  Interfaces::LanguageType languageType;
};

}  // namespace brenwick5::VorlenGames::CoreModules
