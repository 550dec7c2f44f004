#pragma once
// The audio module: the SDK's master volume and audio pause. It starts from the engine's audio
// listener and afterwards only keeps what is set: each set logs and publishes both values for the
// pause template, which applies them (or keeps them until a pause ends). Values are passed on
// unchecked and unchanged, also when they equal the current ones.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Audio/IAudio.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineAudio final : public Interfaces::IAudio {
 public:
  explicit EngineAudio(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  float Volume() const override { return volume; }
  void SetVolume(float value) override;
  bool Pause() const override { return pause; }
  void SetPause(bool value) override;

 private:
  void Publish(std::string message);

  float volume = 1.0f;
  bool pause = false;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineAudio>) {
  return "brenwick5.VorlenGames.EngineModules.EngineAudio";
}

}  // namespace brenwick5::VorlenGames::EngineModules
