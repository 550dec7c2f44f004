#pragma once
// The one place where the SDK pauses and resumes the game, as a data asset.
//
// Pause requests form a set of sources: the first source added pauses (Pause), the removal of
// the last one resumes (Resume); a source asking twice counts once. The template is also the
// SDK's only writer of the engine's time scale and the listener's volume and pause: it applies
// what the time and audio modules publish at once while running, and only buffers it while
// paused, so that a resume restores the values last published (time scale 1 when none was).
//
// Initialize subscribes it to the aggregator, which it keeps; it unsubscribes when it goes.

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Asset.h"
#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IPauseTemplate.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"

namespace brenwick5::VorlenGames::CoreModules {

class BasePauseTemplate : public engine::Asset,
                          public CoreInterfaces::IPauseTemplate,
                          public CoreInterfaces::ISubscriber<PauseSharedEvent>,
                          public CoreInterfaces::ISubscriber<AdsMasterEvent>,
                          public CoreInterfaces::ISubscriber<TimeMasterEvent>,
                          public CoreInterfaces::ISubscriber<AudioMasterEvent> {
 public:
  ~BasePauseTemplate() override;

  // Once, before any event: samples the listener's pause flag and volume into the buffers and
  // subscribes to the pause, ads, time and audio events, in that order.
  void Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  // Adds (pauseValue true) or removes the source, pauses or resumes on the transition, then
  // always publishes PauseMasterEvent and logs the change.
  void Register(CoreInterfaces::EventSource eventSource, bool pauseValue);

  // Every source takes part.
  void OnEvent(PauseSharedEvent eventToHandle) override;
  // Interstitial and Rewarded only: Begin holds a pause, Close and Error release it.
  void OnEvent(AdsMasterEvent eventToHandle) override;
  void OnEvent(TimeMasterEvent eventToHandle) override;
  void OnEvent(AudioMasterEvent eventToHandle) override;

 protected:
  bool AudioPauseBuffer() const { return audioPauseBuffer; }
  float AudioVolumeBuffer() const { return audioVolumeBuffer; }
  float TimeScaleBuffer() const { return timeScaleBuffer; }

  virtual void Pause() = 0;
  virtual void Resume() = 0;

 private:
  bool IsPauseActive() const { return !pauseSources->empty(); }

  bool audioPauseBuffer = false;
  float audioVolumeBuffer = 1.0f;
  float timeScaleBuffer = 1.0f;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  // Published as it is: PauseMasterEvent receivers read the live set.
  const std::shared_ptr<PauseMasterEvent::SourceSet> pauseSources = std::make_shared<PauseMasterEvent::SourceSet>();
};

}  // namespace brenwick5::VorlenGames::CoreModules
