/*
 * Installs the builder for the audio module, which pairs a new EngineAudio with the event
 * aggregator on each call; nothing is created while CreateAudioFactory runs.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Engine/Audio/EngineAudio.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateAudioFactory(Interfaces::AudioProvider) {
  audioFactory = [this]() -> std::shared_ptr<Interfaces::IAudio> {
    return std::make_shared<EngineModules::EngineAudio>(Resolve<IEventAggregator>());
  };
}

}  // namespace brenwick5::VorlenGames::FactoryModules
