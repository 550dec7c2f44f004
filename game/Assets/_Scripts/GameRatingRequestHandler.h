#pragma once
// Asks the SDK's social module for a rating once, from the second start of a signed-in player
// on; the starts are counted in the SDK's saves, and only for a signed-in player.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class GameRatingRequestHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view FIRST_LAUNCH_KEY = "IsFirstLaunch";
  static constexpr std::string_view HAS_RATED_KEY = "HasRatedGame";

  static void Describe(engine::TypeBuilder<GameRatingRequestHandler>& type);

  void Start() override;
};

}  // namespace game
