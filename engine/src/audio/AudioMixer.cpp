/*
 * Keeps named parameters and turns one of them, the volume parameter, into a linear gain. SetFloat
 * and GetFloat report false for an unknown name, while Expose adds it.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeRegistry.h"

#include <cmath>

namespace engine {

bool AudioMixer::SetFloat(std::string_view name, float value) {
  ExposedParameter* parameter = Find(name);
  if (parameter == nullptr) return false;
  parameter->value = value;
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const ExposedParameter* parameter = Find(name);
  if (parameter == nullptr) return false;
  value = parameter->value;
  return true;
}

void AudioMixer::Expose(std::string name, float value) {
  // Exposing a name again overwrites its value, so no second entry appears that Find would never
  // reach.
  if (ExposedParameter* parameter = Find(name)) {
    parameter->value = value;
    return;
  }
  parameters_.push_back({std::move(name), value});
}

// Converts decibels to an amplitude factor: 0 gives 1, 20 gives 10 and -20 gives 0.1, unless that
// is at or below kSilentDecibels, which gives exactly 0. Without a volume parameter the gain is 1.
float AudioMixer::gain() const {
  const ExposedParameter* volume = Find(volumeParameter_);
  if (volume == nullptr) return 1.0f;
  if (!(volume->value > kSilentDecibels)) return 0.0f;  // NaN is silent too
  return std::pow(10.0f, volume->value / 20.0f);
}

AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view name) {
  for (auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const AudioMixer::ExposedParameter* AudioMixer::Find(std::string_view name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Field("parameters", &AudioMixer::parameters_).Field("volumeParameter", &AudioMixer::volumeParameter_);
}

}  // namespace engine
