/*
 * Stores a flags builder that needs nothing from the container, so its lambda captures nothing and
 * each call simply makes a new DecoyFlags.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Flags/DecoyFlags.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateFlagsFactory(Interfaces::FlagsProvider) {
  flagsFactory = []() -> std::shared_ptr<Interfaces::IFlags> { return std::make_shared<DecoyModules::DecoyFlags>(); };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
