#pragma once
// A lightning strike: a monster entering its trigger takes 100 damage, once per entry. It has no
// lifetime of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Thunder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Thunder>& type);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
