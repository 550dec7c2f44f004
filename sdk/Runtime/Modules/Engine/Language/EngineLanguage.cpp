/*
 * Supplies the language wrapper with what depends on the engine: the system language and the
 * conversions between the engine's language values and the SDK's. It keeps no state of its own.
 * The two switches have to be changed together, since a language chosen through one is read back
 * through the other.
 */
#include "Runtime/Modules/Engine/Language/EngineLanguage.h"

#include <utility>

namespace brenwick5::VorlenGames::EngineModules {
namespace {

using Interfaces::LanguageType;
using engine::SystemLanguage;

}  // namespace

EngineLanguage::EngineLanguage(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                               std::shared_ptr<Interfaces::IPrefs> prefs,
                               std::shared_ptr<Interfaces::IPlatform> platform,
                               std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
    : LanguageWrapper(std::move(eventAggregator), std::move(prefs), platform, std::move(runtimeSettings)) {}

SystemLanguage EngineLanguage::ResolveLanguageExtern() const { return engine::Application::systemLanguage(); }

// Several system languages may end as English, so this direction loses information:
// SystemLanguage::Unknown becomes LanguageType::English, and converting that back gives
// SystemLanguage::English.
LanguageType EngineLanguage::ToLanguageType(SystemLanguage platformLanguage) const {
  switch (platformLanguage) {
    case SystemLanguage::Chinese: return LanguageType::Chinese;
    case SystemLanguage::French: return LanguageType::French;
    case SystemLanguage::German: return LanguageType::German;
    case SystemLanguage::Indonesian: return LanguageType::Indonesian;
    case SystemLanguage::Italian: return LanguageType::Italian;
    case SystemLanguage::Japanese: return LanguageType::Japanese;
    case SystemLanguage::Korean: return LanguageType::Korean;
    case SystemLanguage::Polish: return LanguageType::Polish;
    case SystemLanguage::Portuguese: return LanguageType::Portuguese;
    case SystemLanguage::Russian: return LanguageType::Russian;
    case SystemLanguage::Spanish: return LanguageType::Spanish;
    case SystemLanguage::Turkish: return LanguageType::Turkish;
    case SystemLanguage::Ukrainian: return LanguageType::Ukrainian;
    case SystemLanguage::Hindi: return LanguageType::Hindi;
    // The simplified and traditional forms included: the SDK has one Chinese, for code 6 only.
    default: return LanguageType::English;
  }
}

// Must have a case for each language that ToLanguageType can return, apart from English, which
// both switches leave to their default. The default also hides a forgotten case from the
// compiler's warnings: without the Hindi line here, a choice of Hindi would turn into
// SystemLanguage::English and come back as English.
SystemLanguage EngineLanguage::ToPlatformLanguage(LanguageType languageType) const {
  switch (languageType) {
    case LanguageType::Russian: return SystemLanguage::Russian;
    case LanguageType::Japanese: return SystemLanguage::Japanese;
    case LanguageType::Chinese: return SystemLanguage::Chinese;
    case LanguageType::Turkish: return SystemLanguage::Turkish;
    case LanguageType::Hindi: return SystemLanguage::Hindi;
    case LanguageType::Korean: return SystemLanguage::Korean;
    case LanguageType::Portuguese: return SystemLanguage::Portuguese;
    case LanguageType::Indonesian: return SystemLanguage::Indonesian;
    case LanguageType::German: return SystemLanguage::German;
    case LanguageType::Spanish: return SystemLanguage::Spanish;
    case LanguageType::Italian: return SystemLanguage::Italian;
    case LanguageType::Ukrainian: return SystemLanguage::Ukrainian;
    case LanguageType::Polish: return SystemLanguage::Polish;
    case LanguageType::French: return SystemLanguage::French;
    default: return SystemLanguage::English;
  }
}

}  // namespace brenwick5::VorlenGames::EngineModules
