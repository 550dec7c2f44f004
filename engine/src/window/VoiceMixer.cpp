/*
 * Resamples and sums the playing voices into a stereo buffer. Start, Stop, Pause and SetGain edit
 * the list of voices, and Mix walks it: it adds each unpaused voice through MixVoice, limits the
 * sum and retires voices that have ended. Retired clips wait in finished_ until TakeFinished
 * empties it.
 */
#include "VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// NaN is caught first because clamp would let it through, and a single NaN gain would spoil the
// whole sum.
float Level(float value, float highest) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, highest); }

}  // namespace

void VoiceMixer::Start(const AudioVoice& voice) {
  // A clip without samples has nothing to be heard; the source keeps its playing time itself.
  if (!voice.clip || voice.clip->samples().empty() || voice.clip->channels() < 1) return;
  // A 22050 Hz clip on a 44100 Hz output gets a step of 0.5, so each clip frame lasts two output
  // frames.
  const double step = static_cast<double>(voice.clip->frequency()) / static_cast<double>(outputRate_);
  voices_.push_back({voice.id, voice.clip, 0.0, step, Level(voice.gain, 1e6f), voice.loop, false});
}

std::shared_ptr<const AudioClip> VoiceMixer::Stop(std::uint64_t id) {
  const auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  if (it == voices_.end()) return nullptr;
  // Moved out before the erase, so a last reference is dropped by the caller and not in here.
  std::shared_ptr<const AudioClip> clip = std::move(it->clip);
  voices_.erase(it);
  return clip;
}

void VoiceMixer::Pause(std::uint64_t id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}

void VoiceMixer::SetGain(std::uint64_t id, float gain) {
  if (Voice* v = Find(id)) v->gain = Level(gain, 1e6f);
}

void VoiceMixer::SetListener(float volume, bool paused) {
  listenerVolume_ = Level(volume, 1.0f);
  listenerPaused_ = paused;
}

// The pointer holds only until voices_ is next changed.
VoiceMixer::Voice* VoiceMixer::Find(std::uint64_t id) {
  const auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::Mix(float* out, int frames) {
  // MixVoice adds to the buffer, so it must start at zero; this is also the silence of a paused
  // listener.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  if (listenerPaused_) return;
  for (Voice& voice : voices_) {
    if (!voice.paused) MixVoice(voice, out, frames);
  }
  // Limited only after all voices are in: 0.8 and 0.7 add up to 1.5 and play as 1.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    const double length = static_cast<double>(it->clip->samples().size() / static_cast<std::size_t>(it->clip->channels()));
    if (!it->loop && it->position >= length) {
      // Moving the clip keeps its last reference from being dropped during mixing.
      finished_.push_back(std::move(it->clip));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void VoiceMixer::MixVoice(Voice& voice, float* out, int frames) const {
  const std::vector<float>& samples = voice.clip->samples();
  const auto channels = static_cast<std::size_t>(voice.clip->channels());
  const std::size_t length = samples.size() / channels;
  if (length == 0) {
    // Fewer samples than channels make no whole frame; Mix then retires the voice unless it loops.
    voice.position = 0.0;
    return;
  }
  const float gain = voice.gain * listenerVolume_;
  // Mono plays on both sides; a clip of more channels gives its first two.
  const std::size_t right = channels > 1 ? 1 : 0;
  auto sample = [&](std::size_t frame, std::size_t channel) {
    // Interpolation reads one frame ahead: past the end a loop continues at its start, while other
    // voices repeat the last frame.
    if (frame >= length) frame = voice.loop ? frame % length : length - 1;
    return samples[frame * channels + channel];
  };
  for (int i = 0; i < frames; ++i) {
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) return;
      // The remainder keeps the loop's timing: with 100 frames, position 100.5 goes on at 0.5.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    const auto frame = static_cast<std::size_t>(voice.position);
    // At position 2.25 the output is three quarters of frame 2 and one quarter of frame 3.
    const auto t = static_cast<float>(voice.position - static_cast<double>(frame));
    const float left = sample(frame, 0) + (sample(frame + 1, 0) - sample(frame, 0)) * t;
    const float rightValue = sample(frame, right) + (sample(frame + 1, right) - sample(frame, right)) * t;
    out[2 * i] += left * gain;
    out[2 * i + 1] += rightValue * gain;
    voice.position += voice.step;
  }
}

std::vector<std::shared_ptr<const AudioClip>> VoiceMixer::TakeFinished() { return std::exchange(finished_, {}); }

}  // namespace engine
