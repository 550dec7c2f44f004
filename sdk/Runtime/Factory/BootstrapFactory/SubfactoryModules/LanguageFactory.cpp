/*
 * Stores a builder that creates the language module from services resolved at call time and
 * registers it as ILanguage before returning it.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Engine/Language/EngineLanguage.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateLanguageFactory(Interfaces::LanguageProvider) {
  languageFactory = [this]() -> std::shared_ptr<Interfaces::ILanguage> {
    // Prefs and platform must be resolvable by now; the four lookups run in no guaranteed order.
    auto language = std::make_shared<EngineModules::EngineLanguage>(
        Resolve<IEventAggregator>(), Resolve<Interfaces::IPrefs>(), Resolve<Interfaces::IPlatform>(),
        Resolve<CoreModules::RuntimeSettings>());
    container->Register<Interfaces::ILanguage>(language);
    return language;
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
