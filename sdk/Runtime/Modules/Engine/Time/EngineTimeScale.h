#pragma once
// The SDK's time scale. It starts from the engine's and afterwards only keeps what is set: each
// set logs and publishes the scale for the pause template, which applies it (or keeps it until a
// pause ends), so reading it back gives the value set even while the engine stays stopped.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Time/ITimeScaleState.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineTimeScale final : public Interfaces::ITimeScaleState {
 public:
  // Needs a current engine world.
  explicit EngineTimeScale(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  float Scale() const override { return scale; }
  // Passed on unchecked, also when it equals the current scale.
  void SetScale(float value) override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  float scale = 1.0f;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineTimeScale>) {
  return "brenwick5.VorlenGames.EngineModules.EngineTimeScale";
}

}  // namespace brenwick5::VorlenGames::EngineModules
