#pragma once
// A sound: its length and, for a back end that plays it, its samples. The silent back end needs
// only the length, so project data may leave the samples out:
//   {"type": "AudioClip", "fields": {"length": 0.4}}

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // A clip made in code, e.g. for tests.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

  // Seconds: from the samples when there are any, else the stated length.
  float length() const;
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Interleaved, -1 to 1; may be empty.
  const std::vector<float>& samples() const { return samples_; }
  void SetSamples(std::vector<float> samples, int frequency, int channels);

  static void Describe(TypeBuilder<AudioClip>& type);

 private:
  float length_ = 0.0f;
  int frequency_ = 44100;
  int channels_ = 1;
  std::vector<float> samples_;
};

}  // namespace engine
