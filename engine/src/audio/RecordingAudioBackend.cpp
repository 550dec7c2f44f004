/*
 * Stands in for a sound device by writing each command it receives to a list, in call order. A
 * caller drives audio sources, then reads the list with Take or StartedClips to see what was asked
 * for.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {

void RecordingAudioBackend::StartVoice(const AudioVoice& voice) {
  // The clip is kept by name, so an entry holds no reference to it; a voice without a clip gets an
  // empty name.
  entries_.push_back({.call = Call::Start,
                      .voice = voice.id,
                      .source = voice.source,
                      .clip = voice.clip ? voice.clip->name() : std::string(),
                      .gain = voice.gain,
                      .loop = voice.loop,
                      .oneShot = voice.oneShot,
                      .spatialBlend = voice.spatialBlend});
}

void RecordingAudioBackend::StopVoice(std::uint64_t id) { entries_.push_back({.call = Call::Stop, .voice = id}); }

void RecordingAudioBackend::PauseVoice(std::uint64_t id, bool paused) {
  entries_.push_back({.call = paused ? Call::Pause : Call::Resume, .voice = id});
}

void RecordingAudioBackend::SetVoiceGain(std::uint64_t id, float gain) {
  entries_.push_back({.call = Call::Gain, .voice = id, .gain = gain});
}

void RecordingAudioBackend::SetListener(float volume, bool paused) {
  entries_.push_back({.call = Call::Listener, .gain = volume, .paused = paused});
}

// Hands over the entries and leaves the list empty, so the next Take returns just what came after.
// StartedClips leaves the list as it is.
std::vector<RecordingAudioBackend::Entry> RecordingAudioBackend::Take() { return std::exchange(entries_, {}); }

std::vector<std::string> RecordingAudioBackend::StartedClips() const {
  std::vector<std::string> clips;
  for (const Entry& e : entries_) {
    if (e.call == Call::Start) clips.push_back(e.clip);
  }
  return clips;
}

}  // namespace engine
