/*
 * Holds a clip's samples and derives its length from them; a clip without samples, such as one
 * from Create, reports its stored length instead.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->length_ = lengthSeconds;
  return clip;
}

// Samples are counted over all channels: 88200 of them at 44100 Hz in 2 channels last 1 second.
float AudioClip::length() const {
  if (samples_.empty() || frequency_ <= 0 || channels_ <= 0) return length_;
  return static_cast<float>(samples_.size()) / static_cast<float>(frequency_ * channels_);
}

void AudioClip::SetSamples(std::vector<float> samples, int frequency, int channels) {
  // Checked before anything is stored, so a throw leaves the clip unchanged.
  if (frequency <= 0 || channels <= 0) throw std::invalid_argument("frequency and channels must be positive");
  samples_ = std::move(samples);
  frequency_ = frequency;
  channels_ = channels;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Field("length", &AudioClip::length_)
      .Field("frequency", &AudioClip::frequency_)
      .Field("channels", &AudioClip::channels_)
      .Field("samples", &AudioClip::samples_);
}

}  // namespace engine
