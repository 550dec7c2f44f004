#pragma once
// A bullet or missile under physics. Each physics step it sweeps the segment it covered with one
// ray, so a fast bullet cannot pass a monster between two steps; a hit, by that ray or by a body
// contact, hurts a monster tagged "Ai", leaves an impact turned to the surface and ends the
// projectile: at once, as a spent missile removed 5 s later, or not at all when its timer makes
// it explode.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class ECExplodingProjectile : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<ECExplodingProjectile>& type);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(engine::Collision& collision) override;

  engine::Ref<engine::GameObject> impactPrefab;
  engine::Ref<engine::GameObject> explosionPrefab;
  float thrust = 0.0f;
  float damageAmount = 10.0f;
  engine::Ref<engine::Rigidbody> thisRigidbody;
  engine::Ref<engine::GameObject> particleKillGroup;
  bool LookRotation = true;
  bool Missile = false;
  engine::Ref<engine::Transform> missileTarget;
  float projectileSpeed = 0.0f;
  float projectileSpeedMultiplier = 0.0f;
  bool ignorePrevRotation = false;
  bool explodeOnTimer = false;
  float explosionTimer = 0.0f;

 private:
  // The nearest collider along the segment that is neither the projectile's own, a trigger, nor
  // on the player's layer.
  bool Sweep(engine::Vector3 from, engine::Vector3 to, engine::RaycastHit& hit) const;
  void Hit(engine::GameObject& other, engine::Vector3 point, engine::Quaternion impactRotation);
  void EndAfterHit();

  engine::Ref<engine::Collider> thisCollider;
  float timer = 0.0f;
  engine::Vector3 previousPosition;
  int sweepMask = 0;
};

}  // namespace game
