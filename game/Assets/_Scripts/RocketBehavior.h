#pragma once
// A rocket in flight, added by the launcher: straight on at constant speed, unable to collide
// for its first 0.1 s so that it clears the launcher and the player, then exploding at its first
// contact with whatever it meets.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class RocketBehavior : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<RocketBehavior>& type);

  // Handed over by the launcher before the rocket's start.
  void Initialize(engine::Ref<engine::GameObject> explosionPref, float radius, float damage, float speed);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;
  // Arms the rocket.
  void EnableCollider();

 private:
  engine::Ref<engine::GameObject> explosionPrefab;
  float explosionRadius = 0.0f;
  float explosionDamage = 0.0f;
  float rocketSpeed = 0.0f;
  bool canExplode = false;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Collider> rocketCollider;
};

}  // namespace game
