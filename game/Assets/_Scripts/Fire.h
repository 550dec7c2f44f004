#pragma once
// A burning zone: every physics step a monster stays inside its trigger, it takes 10 damage.
// It has no lifetime of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Fire : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Fire>& type);

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
