/*
 * Stores a builder for the socials module, which resolves both the event aggregator and IPrefs
 * when called, so prefs have to be registered by that point.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Socials/DecoySocials.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateSocialsFactory(Interfaces::SocialsProvider) {
  socialsFactory = [this]() -> std::shared_ptr<Interfaces::ISocials> {
    return std::make_shared<DecoyModules::DecoySocials>(Resolve<IEventAggregator>(), Resolve<Interfaces::IPrefs>());
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
