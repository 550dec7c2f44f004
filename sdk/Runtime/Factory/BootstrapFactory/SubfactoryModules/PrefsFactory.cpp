/*
 * Stores a builder that creates EnginePrefs and registers it before returning it.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreatePrefsFactory(Interfaces::PrefsProvider) {
  prefsFactory = [this]() -> std::shared_ptr<Interfaces::IPrefs> {
    auto prefs = std::make_shared<EngineModules::EnginePrefs>();
    // The language and socials builders resolve IPrefs, so it must be registered before either of
    // them runs.
    container->Register<Interfaces::IPrefs>(prefs);
    return prefs;
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
