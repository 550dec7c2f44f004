#pragma once
// A health pack: the player touching it gets 100 health; the pack vanishes at once and its
// object goes once its sound has had time to play.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AddHP : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AddHP>& type);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
