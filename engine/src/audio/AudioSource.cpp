/*
 * Drives one main sound and any number of overlapping one-shots by sending commands to the
 * installed AudioBackend, while keeping its own clock of how far each sound has run. StartVoice
 * hands out an id, and later stop, pause and gain commands name the voice by it. Update advances
 * the clock, drops sounds that have run out and passes on gain changes. If no back end is
 * installed the commands are skipped but the bookkeeping goes on, so playing state and time behave
 * the same.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// The counter is shared by all sources, so two voices never get the same id within a run; the
// first id is 1. It has no lock, so voices must be started from one thread.
std::uint64_t NextVoiceId() {
  static std::uint64_t next = 0;
  return ++next;
}

// NaN is caught first because std::clamp would hand it back unchanged. So 1.7 gives 1, -0.2 gives
// 0 and NaN gives 0.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Setting the clip already in place leaves it playing. Otherwise the main voice stops before the
// swap, since Update reads clip_->length() while playing_ is set. One-shots play on.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  StopMainVoice();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamp01(blend); }

// The text in what completes the warning, so "play" reads "cannot play on a disabled audio
// source."
bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(std::string("AudioSource on ") + gameObject().name() + ": cannot " + what +
                    " on a disabled audio source.");
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("play")) return;
  // Clears a pause first, because Update returns early while paused_ is set and the new sound's
  // clock would stand still. One-shots held by the pause resume too.
  UnPause();
  StopMainVoice();
  playing_ = true;
  time_ = 0.0f;
  // Remembered so that Update sends a gain only when it differs from the last one sent.
  gainSent_ = Gain(1.0f);
  voice_ = StartVoice(clip_, gainSent_, loop_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay("play a one-shot")) return;
  // With volume 0.5, scale 0.8, no mute and no output mixer the gain is 0.4. The scale is stored
  // with the shot, so Update can work the gain out again when volume or mixer change.
  const float gain = Gain(volumeScale);
  const std::uint64_t voice = StartVoice(clip, gain, false, true);
  oneShots_.push_back({voice, volumeScale, clip->length(), gain});
  // Pausing the source holds its one-shots as well, including one started while it is paused.
  if (paused_) {
    if (AudioBackend* backend = AudioBackend::Installed()) backend->PauseVoice(voice, true);
  }
}

// Ends the main sound and the one-shots. The list is emptied and the pause lifted even without a
// back end; a pause left set would hold the next one-shot.
void AudioSource::Stop() {
  StopMainVoice();
  AudioBackend* backend = AudioBackend::Installed();
  for (const OneShot& shot : oneShots_) {
    if (backend != nullptr) backend->StopVoice(shot.voice);
  }
  oneShots_.clear();
  paused_ = false;
}

// The flag is set even when nothing is playing, since PlayOneShot checks it for sounds started
// later. A second call sends nothing.
void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  if (AudioBackend* backend = AudioBackend::Installed()) {
    if (playing_) backend->PauseVoice(voice_, true);
    for (const OneShot& shot : oneShots_) backend->PauseVoice(shot.voice, true);
  }
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (AudioBackend* backend = AudioBackend::Installed()) {
    if (playing_) backend->PauseVoice(voice_, false);
    for (const OneShot& shot : oneShots_) backend->PauseVoice(shot.voice, false);
  }
}

// Runs at each enable, not just the first. As OnDisable stops everything, a source that is enabled
// again starts its clip from the beginning.
void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (paused_ || AudioListener::pause()) return;
  // Unscaled time, so a changed time scale does not move this clock away from the sound.
  const float dt = Time::unscaledDeltaTime();
  AudioBackend* backend = AudioBackend::Installed();
  if (playing_) {
    const float length = clip_->length();
    time_ += dt;
    if (time_ >= length) {
      if (loop_ && length > 0.0f) {
        // Keeps the overshoot: with length 2.0 and time 2.2 the loop goes on at 0.2. A clip of
        // length zero takes the other branch, as fmod by zero gives NaN.
        time_ = std::fmod(time_, length);
      } else {
        // The back end's voice ends by itself at the clip's end.
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  // Volume, mute and the mixer may change while a sound plays; the back end hears of it.
  if (playing_ && backend != nullptr) {
    const float gain = Gain(1.0f);
    if (gain != gainSent_) backend->SetVoiceGain(voice_, gainSent_ = gain);
  }
  for (OneShot& shot : oneShots_) {
    shot.remaining -= dt;
    const float gain = Gain(shot.scale);
    // A shot that has just run out gets no gain command; the erase below drops its record without
    // sending a stop.
    if (shot.remaining > 0.0f && gain != shot.gainSent && backend != nullptr) {
      backend->SetVoiceGain(shot.voice, shot.gainSent = gain);
    }
  }
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0.0f; });
}

// Returns a fresh id even without a back end. Position, spatial blend and loop are taken as they
// are at the start; Update later sends gain only.
std::uint64_t AudioSource::StartVoice(const std::shared_ptr<AudioClip>& clip, float gain, bool loop, bool oneShot) {
  const std::uint64_t id = NextVoiceId();
  if (AudioBackend* backend = AudioBackend::Installed()) {
    backend->StartVoice({.id = id,
                         .source = gameObject().name(),
                         .clip = clip,
                         .gain = gain,
                         .spatialBlend = spatialBlend_,
                         .position = transform().position(),
                         .loop = loop,
                         .oneShot = oneShot});
  }
  return id;
}

// Does nothing once playing_ is false, so a voice that reached its end gets no stop command.
// One-shots are left alone.
void AudioSource::StopMainVoice() {
  if (!playing_) return;
  playing_ = false;
  time_ = 0.0f;
  if (AudioBackend* backend = AudioBackend::Installed()) backend->StopVoice(voice_);
}

// Mute wins over every other factor, and a source without an output mixer counts as a mixer gain
// of 1.
float AudioSource::Gain(float scale) const {
  if (mute_) return 0.0f;
  return volume_ * scale * (output_ ? output_->gain() : 1.0f);
}

// Run-time state such as time_, paused_ and the one-shot list is not listed here.
void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("loop", &AudioSource::loop_)
      .Field("spatialBlend", &AudioSource::spatialBlend_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("mute", &AudioSource::mute_)
      .Field("output", &AudioSource::output_)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
