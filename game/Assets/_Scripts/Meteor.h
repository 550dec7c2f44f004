#pragma once
// A meteor shower, beside the particle system on its object: every physics step in which its
// particles hit a monster, that monster takes 300 damage. It has no lifetime of its own.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class Meteor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Meteor>& type);

  void OnParticleCollision(engine::GameObject& other) override;
};

}  // namespace game
