#pragma once
// The sound switch: mutes or unmutes the whole game through one mixer parameter that every
// source plays through, and keeps the choice in the SDK's saves under "sound".

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class AudioControl : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AudioControl>& type);

  void Start() override;

  void ToggleSound();
  void OpenURL(const std::string& url);

  std::shared_ptr<engine::Sprite> audioOn;
  std::shared_ptr<engine::Sprite> audioOff;
  engine::Ref<engine::Image> audioButton;
  std::shared_ptr<engine::AudioMixer> mixer;
  std::string mixerParameter = "MasterVolume";

 private:
  void SetAudio(bool isOn);
};

}  // namespace game
