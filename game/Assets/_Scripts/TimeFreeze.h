#pragma once
// A freeze pickup: the player's touch starts the scene's monster freeze, then the pickup hides,
// plays its sound and is gone a few seconds later.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace game {

class TimeFreeze : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool missingControllerLogged = false;
};

}  // namespace game
