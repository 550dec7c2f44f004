/*
 * Keeps a volume and a pause flag and announces each set through the event aggregator. Both
 * setters store their value before they call Publish, because the event is built from the two
 * fields and must already carry the new one.
 */
#include "Runtime/Modules/Engine/Audio/EngineAudio.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/audio/AudioListener.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineAudio::EngineAudio(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  // Taken from the engine so that the first event is right about the value nobody has set yet:
  // with the listener at 0.8, SetPause(true) publishes (0.8, true).
  volume = engine::AudioListener::volume();
  pause = engine::AudioListener::pause();
}

void EngineAudio::SetVolume(float value) {
  volume = value;
  Publish(Support::Format("Audio volume set to {0}.", value));
}

void EngineAudio::SetPause(bool value) {
  pause = value;
  Publish(Support::Format("Audio pause set to {0}.", value));
}

void EngineAudio::Publish(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
  eventAggregator->Publish(CoreModules::AudioMasterEvent(volume, pause));
}

}  // namespace brenwick5::VorlenGames::EngineModules
