#pragma once
// The language module of this build: the platform's language is the engine's system language,
// which the engine reads from the locale, and a chosen language is stored as its system-language
// number (Russian as 30). The two conversions are inverse for every SDK language; a system
// language the SDK has no texts for reads as English, and so does an SDK value without a member. A
// stored number that is not a whole number naming a system language counts as no choice.

#include <memory>
#include <string_view>
#include <type_traits>

// Before the wrapper, so that the stored choice is read by its rules.
#include "Runtime/Modules/Engine/Language/SystemLanguageJson.h"
#include "Runtime/Modules/Common/Language/LanguageWrapper.h"
#include "engine/app/SystemLanguage.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineLanguage final : public CommonModules::LanguageWrapper<engine::SystemLanguage> {
 public:
  EngineLanguage(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<Interfaces::IPrefs> prefs, std::shared_ptr<Interfaces::IPlatform> platform,
                 std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

 protected:
  engine::SystemLanguage ResolveLanguageExtern() const override;
  Interfaces::LanguageType ToLanguageType(engine::SystemLanguage platformLanguage) const override;
  engine::SystemLanguage ToPlatformLanguage(Interfaces::LanguageType languageType) const override;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineLanguage>) {
  return "brenwick5.VorlenGames.EngineModules.EngineLanguage";
}

}  // namespace brenwick5::VorlenGames::EngineModules
