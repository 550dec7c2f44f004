/*
 * Stores a captureless builder that returns a new DecoyPlatform; unlike the prefs and language
 * builders, it does not add its result to the container.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Platform/DecoyPlatform.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreatePlatformFactory(Interfaces::PlatformProvider) {
  platformFactory = []() -> std::shared_ptr<Interfaces::IPlatform> {
    return std::make_shared<DecoyModules::DecoyPlatform>();
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
