/*
 * Overwrites the engine's global time and audio state without saving it, since the base class
 * buffers those values, and records just the event systems itself. Pause and Resume must
 * alternate, as Register ensures: a second Pause in a row would record the disabled flags, and
 * Resume would then leave the event systems off.
 */
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"

namespace brenwick5::VorlenGames::CoreModules {

void DefaultPauseTemplate::Pause() {
  engine::Time::SetTimeScale(0.0f);
  engine::AudioListener::SetVolume(0.0f);
  engine::AudioListener::SetPause(true);
  for (engine::EventSystem* eventSystem : engine::FindObjectsOfType<engine::EventSystem>(true)) {
    // The flag is read before it is cleared; the other way round each entry would hold false.
    eventSystemsBuffer.emplace_back(eventSystem, eventSystem->enabled());
    eventSystem->SetEnabled(false);
  }
}

void DefaultPauseTemplate::Resume() {
  engine::Time::SetTimeScale(TimeScaleBuffer());
  engine::AudioListener::SetVolume(AudioVolumeBuffer());
  engine::AudioListener::SetPause(AudioPauseBuffer());
  // Entries whose event system is gone resolve to nothing and are dropped with the rest.
  for (const auto& [eventSystem, enabled] : eventSystemsBuffer) {
    if (engine::EventSystem* live = eventSystem.get()) live->SetEnabled(enabled);
  }
  // Keeps the next resume from replaying these flags.
  eventSystemsBuffer.clear();
}

}  // namespace brenwick5::VorlenGames::CoreModules
