#pragma once
// Bounds the life of an object whose own components have none: at start its object is scheduled
// for removal after destroyTime seconds of scaled time, so a pause holds it back.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class DestroyObj : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<DestroyObj>& type);
  void Start() override;

  float destroyTime = 3.0f;
};

}  // namespace game
