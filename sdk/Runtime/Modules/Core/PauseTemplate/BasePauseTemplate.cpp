/*
 * Four event kinds meet here in one pause state. Pause and ads events go through Register, which
 * edits the source set and calls the subclass's Pause or Resume; time and audio events bypass it
 * and update the buffers that a subclass reads back when it resumes. Initialize has to come first,
 * as Register publishes through the stored aggregator.
 */
#include "Runtime/Modules/Core/PauseTemplate/BasePauseTemplate.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::CoreModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

BasePauseTemplate::~BasePauseTemplate() {
  // A template that was never initialised holds no aggregator and has no subscription to undo.
  if (!eventAggregator) return;
  eventAggregator->Unsubscribe<PauseSharedEvent>(this);
  eventAggregator->Unsubscribe<AdsMasterEvent>(this);
  eventAggregator->Unsubscribe<TimeMasterEvent>(this);
  eventAggregator->Unsubscribe<AudioMasterEvent>(this);
}

void BasePauseTemplate::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
  if (!aggregator) throw Support::ArgumentNullException("eventAggregator");
  eventAggregator = std::move(aggregator);
  // Sampled ahead of the subscriptions, so that the older engine values cannot overwrite what an
  // audio event brings.
  audioPauseBuffer = engine::AudioListener::pause();
  audioVolumeBuffer = engine::AudioListener::volume();
  eventAggregator->Subscribe<PauseSharedEvent>(this);
  eventAggregator->Subscribe<AdsMasterEvent>(this);
  eventAggregator->Subscribe<TimeMasterEvent>(this);
  eventAggregator->Subscribe<AudioMasterEvent>(this);
}

void BasePauseTemplate::Register(EventSource eventSource, bool pauseValue) {
  // Taken before the set changes, to compare with the state after. With {Interstitial} held,
  // adding Rewarded is active before and after, so Pause is not repeated; erasing Interstitial
  // leaves one source and no Resume; erasing Rewarded empties the set and resumes.
  const bool wasPauseActive = IsPauseActive();
  if (pauseValue) {
    pauseSources->insert(eventSource);
    if (IsPauseActive() && !wasPauseActive) Pause();
  } else {
    // Erasing a source that is not in the set changes nothing and cannot resume, but the two
    // events below still go out.
    pauseSources->erase(eventSource);
    if (!IsPauseActive() && wasPauseActive) Resume();
  }
  // Comes after Pause or Resume, so the engine has already been switched when this event is
  // published.
  eventAggregator->Publish(PauseMasterEvent(IsPauseActive(), pauseSources));
  eventAggregator->Publish(LoggerSharedEvent::CreateMessage(
      *this, Support::Format("Pause {0} by {1}, there are {2} sources.", pauseValue, eventSource,
                             pauseSources->size())));
}

void BasePauseTemplate::OnEvent(PauseSharedEvent eventToHandle) {
  Register(eventToHandle.eventSource, eventToHandle.pauseValue);
}

void BasePauseTemplate::OnEvent(AdsMasterEvent eventToHandle) {
  const EventSource source = eventToHandle.eventSource;
  if (source != EventSource::Interstitial && source != EventSource::Rewarded) return;
  switch (eventToHandle.eventType) {
    case EventType::Begin:
      Register(source, true);
      break;
    case EventType::Close:
    case EventType::Error:
      Register(source, false);
      break;
    default:
      break;
  }
}

void BasePauseTemplate::OnEvent(TimeMasterEvent eventToHandle) {
  timeScaleBuffer = eventToHandle.scale;
  // Writing the scale during a pause would set time running again; a scale of 0.5 that arrives
  // then waits in the buffer.
  if (!IsPauseActive()) engine::Time::SetTimeScale(timeScaleBuffer);
}

void BasePauseTemplate::OnEvent(AudioMasterEvent eventToHandle) {
  audioVolumeBuffer = eventToHandle.volume;
  audioPauseBuffer = eventToHandle.pause;
  if (IsPauseActive()) return;
  engine::AudioListener::SetPause(audioPauseBuffer);
  engine::AudioListener::SetVolume(audioVolumeBuffer);
}

}  // namespace brenwick5::VorlenGames::CoreModules
