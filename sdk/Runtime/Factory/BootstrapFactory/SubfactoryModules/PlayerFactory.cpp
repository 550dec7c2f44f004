/*
 * Installs playerFactory, which resolves the event aggregator anew on each call and hands it to a
 * fresh DecoyPlayer; the caller receives the shared pointer.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Decoy/Player/DecoyPlayer.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreatePlayerFactory(Interfaces::PlayerProvider) {
  playerFactory = [this]() -> std::shared_ptr<Interfaces::IPlayer> {
    return std::make_shared<DecoyModules::DecoyPlayer>(Resolve<IEventAggregator>());
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
