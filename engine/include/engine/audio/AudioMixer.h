#pragma once
// A mixer that sources play through. Its exposed parameters are floats by name; the one named by
// `volumeParameter` is the output level in decibels (0 unchanged, -80 or below silent).
//   {"type": "AudioMixer", "fields": {"volumeParameter": "MasterVolume",
//                                     "parameters": [{"name": "MasterVolume", "value": 0}]}}

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioMixer : public Asset {
 public:
  struct ExposedParameter {
    std::string name;
    float value = 0.0f;
    static void Fields(FieldList<ExposedParameter>& list) {
      list.Add("name", &ExposedParameter::name).Add("value", &ExposedParameter::value);
    }
  };

  static constexpr float kSilentDecibels = -80.0f;

  // False, and nothing changes, for a name that is not exposed.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;
  void Expose(std::string name, float value);
  void SetVolumeParameter(std::string name) { volumeParameter_ = std::move(name); }

  // The linear factor its volume parameter gives: 1 without one.
  float gain() const;

  static void Describe(TypeBuilder<AudioMixer>& type);

 private:
  ExposedParameter* Find(std::string_view name);
  const ExposedParameter* Find(std::string_view name) const;

  std::vector<ExposedParameter> parameters_;
  std::string volumeParameter_;
};

}  // namespace engine
