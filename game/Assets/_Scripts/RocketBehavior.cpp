/*
 * Drives a rocket by resetting its velocity every physics step and turns one contact into one
 * explosion. Initialize only stores the values; Start finds the components, switches the collider
 * off and schedules EnableCollider, which switches it on and sets canExplode. OnCollisionEnter
 * acts only while that flag is set, and passes the stored radius and damage to the explosion it
 * creates.
 */
#include "_Scripts/RocketBehavior.h"

#include <utility>

#include "_Scripts/ExplosionBehavior.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CollisionDetectionMode.h"

namespace game {

namespace {
constexpr float kArmingDelay = 0.1f;
}  // namespace

void RocketBehavior::Describe(engine::TypeBuilder<RocketBehavior>& type) {
  type.Operation("EnableCollider", &RocketBehavior::EnableCollider);
}

void RocketBehavior::Initialize(engine::Ref<engine::GameObject> explosionPref, float radius, float damage,
                                float speed) {
  explosionPrefab = std::move(explosionPref);
  explosionRadius = radius;
  explosionDamage = damage;
  rocketSpeed = speed;
}

void RocketBehavior::Start() {
  rb = GetComponent<engine::Rigidbody>();
  rocketCollider = GetComponent<engine::Collider>();
  if (engine::Rigidbody* body = rb.get()) {
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  }
  if (engine::Collider* collider = rocketCollider.get()) {
    collider->SetEnabled(false);
    // Scheduled only when a collider was found; without one, nothing here sets canExplode.
    Invoke("EnableCollider", kArmingDelay);
  }
}

void RocketBehavior::EnableCollider() {
  if (engine::Collider* collider = rocketCollider.get()) collider->SetEnabled(true);
  canExplode = true;
}

void RocketBehavior::FixedUpdate() {
  // Overwrites whatever a push did to the velocity since the last step.
  if (engine::Rigidbody* body = rb.get()) body->SetVelocity(transform().forward() * rocketSpeed);
}

void RocketBehavior::OnCollisionEnter(engine::Collision& /*collision*/) {
  if (!canExplode) return;
  // Disarmed at once: two bodies met in the same step make one explosion, not two.
  canExplode = false;
  // The position is still read below, so this relies on Destroy not removing the object at once.
  engine::Destroy(&gameObject());
  if (const engine::GameObject* explosion = explosionPrefab.get()) {
    engine::GameObject& made = engine::Instantiate(*explosion, transform().position(), engine::Quaternion::identity());
    made.AddComponent<ExplosionBehavior>().Explode(explosionRadius, explosionDamage);
  }
}

}  // namespace game
