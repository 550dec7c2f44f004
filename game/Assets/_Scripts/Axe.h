#pragma once
// A thrown axe: flies along the direction it was thrown in while spinning about its own right
// axis, hurts the first monster it touches and goes at its first contact of any kind, or once it
// is older than five seconds.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace game {

class Axe : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Axe>& type);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float speed = 10.0f;
  float rotationSpeed = 360.0f;
  float damage = 30.0f;

 private:
  float lifetime = 0.0f;
  engine::Vector3 moveDirection;
};

}  // namespace game
