#pragma once
// An explosion, added by a rocket: hurts every monster whose collider reaches into its sphere,
// fully at the centre and linearly less towards the edge, once, then removes itself.

#include "engine/core/Behaviour.h"

namespace game {

class ExplosionBehavior : public engine::Behaviour {
 public:
  void Explode(float radius, float damage);
};

}  // namespace game
