/*
 * Detects what a flying body strikes in two ways, the ray sweep in FixedUpdate and the contact
 * callback, and sends both into Hit, which hurts the target, retires the projectile and spawns the
 * impact. Start has to run before the first physics step, because it fills the body, the collider,
 * the sweep mask and the point where the first segment begins. Update advances the clock that both
 * the timed explosion and the delayed turning read.
 */
#include "Effects/Scripts/ECExplodingProjectile.h"

#include "_Scripts/AiSystems.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace game {

namespace {
constexpr float kSpentMissileLife = 5.0f;
constexpr float kTurnAfter = 0.05f;
constexpr float kShortestSweep = 1e-5f;
// How far past its own collider's surface a sweep starts again: a ray that starts inside a
// collider does not see it.
constexpr float kPastOwnSurface = 1e-4f;
// The sweep's own colliders are passed one by one; a projectile has one or two.
constexpr int kMostOwnColliders = 8;
}  // namespace

void ECExplodingProjectile::Describe(engine::TypeBuilder<ECExplodingProjectile>& type) {
  type.Field("impactPrefab", &ECExplodingProjectile::impactPrefab)
      .Field("explosionPrefab", &ECExplodingProjectile::explosionPrefab)
      .Field("thrust", &ECExplodingProjectile::thrust)
      .Field("damageAmount", &ECExplodingProjectile::damageAmount)
      .Field("thisRigidbody", &ECExplodingProjectile::thisRigidbody)
      .Field("particleKillGroup", &ECExplodingProjectile::particleKillGroup)
      .Field("LookRotation", &ECExplodingProjectile::LookRotation)
      .Field("Missile", &ECExplodingProjectile::Missile)
      .Field("missileTarget", &ECExplodingProjectile::missileTarget)
      .Field("projectileSpeed", &ECExplodingProjectile::projectileSpeed)
      .Field("projectileSpeedMultiplier", &ECExplodingProjectile::projectileSpeedMultiplier)
      .Field("ignorePrevRotation", &ECExplodingProjectile::ignorePrevRotation)
      .Field("explodeOnTimer", &ECExplodingProjectile::explodeOnTimer)
      .Field("explosionTimer", &ECExplodingProjectile::explosionTimer);
}

void ECExplodingProjectile::Start() {
  thisRigidbody = GetComponent<engine::Rigidbody>();
  if (Missile) {
    engine::GameObject* target = engine::GameObject::FindWithTag("Target");
    missileTarget = target != nullptr ? &target->transform() : nullptr;
    if (target == nullptr) {
      engine::Debug::LogError("ECExplodingProjectile: no object tagged \"Target\"; the missile flies straight on.");
    }
  }
  thisCollider = GetComponent<engine::Collider>();
  // The first segment begins at the spawn point, so the first sweep covers only what the
  // projectile itself has flown.
  previousPosition = transform().position();
  // The ray must not stop at the player who fired, nor at pickup zones and other triggers.
  sweepMask = engine::Physics::DefaultRaycastLayers;
  // A negative index means there is no such layer, and shifting by it would be undefined, so the
  // default mask stays. With the layer at index 8, bit 8 (256) is cleared.
  if (const int player = engine::LayerMask::NameToLayer("Player"); player >= 0) sweepMask &= ~(1 << player);
}

void ECExplodingProjectile::Update() {
  timer += engine::Time::deltaTime();
  if (!explodeOnTimer || timer < explosionTimer) return;
  // Removed first, so that a missing explosion template costs only the explosion.
  engine::Destroy(&gameObject());
  engine::Instantiate(*explosionPrefab, transform().position(), engine::Quaternion::identity());
}

void ECExplodingProjectile::FixedUpdate() {
  // A projectile removed at once has ended: its body still meets what the sweep hit in this
  // step, which must not hurt a second time.
  if (gameObject().destroyPending()) return;
  if (Missile) {
    // Speed compounds once per physics step by a factor of 1 + multiplier: 100 with 0.1 becomes
    // 110, then 121. A speed of 0 stays 0.
    projectileSpeed += projectileSpeed * projectileSpeedMultiplier;
    if (const engine::Transform* target = missileTarget.get()) transform().LookAt(target->position());
    thisRigidbody->AddForce(transform().forward() * projectileSpeed, engine::ForceMode::Force);
  }
  if (LookRotation && timer >= kTurnAfter) {
    if (const engine::Rigidbody* body = thisRigidbody.get()) {
      const engine::Vector3 velocity = body->velocity();
      // A body at rest has no direction to look along, so it keeps its rotation.
      if (velocity.sqrMagnitude() > 0.0f) transform().SetRotation(engine::Quaternion::LookRotation(velocity));
    }
  }
  engine::RaycastHit hit;
  if (Sweep(previousPosition, transform().position(), hit)) {
    // Moved back to the surface it had passed, so the next segment starts at the struck point and
    // not behind it.
    transform().SetPosition(hit.point());
    Hit(hit.collider()->gameObject(), hit.point(),
        engine::Quaternion::FromToRotation(engine::Vector3::forward(), hit.normal()));
  }
  previousPosition = transform().position();
}

// Walks along the segment with repeated rays, starting again just past each of its own colliders.
// The hit's distance counts from the last restart, and the hit may be used only when the result is
// true.
bool ECExplodingProjectile::Sweep(engine::Vector3 from, engine::Vector3 to, engine::RaycastHit& hit) const {
  const engine::Vector3 segment = to - from;
  float remaining = segment.magnitude();
  const engine::Vector3 direction = remaining > kShortestSweep ? segment / remaining : engine::Vector3::zero();
  // Up to nine rays: eight may end on own colliders, and the ninth looks beyond them.
  for (int own = 0; own <= kMostOwnColliders; ++own) {
    if (!engine::Physics::Raycast(from, direction, hit, remaining, sweepMask,
                                  engine::QueryTriggerInteraction::Ignore)) {
      return false;
    }
    const engine::Transform& struck = hit.collider()->transform();
    if (&struck != &transform() && !struck.IsChildOf(transform())) return true;
    // With 1.0 left and an own collider struck at 0.2, the next ray starts 0.2001 further on and
    // has 0.7999 left.
    const float passed = hit.distance() + kPastOwnSurface;
    from = from + direction * passed;
    remaining -= passed;
    if (remaining <= 0.0f) return false;
  }
  return false;
}

void ECExplodingProjectile::OnCollisionEnter(engine::Collision& collision) {
  engine::GameObject& other = collision.gameObject();
  // The contact count is tested because GetContact(0) below needs at least one contact.
  if (other.CompareTag("FX") || gameObject().destroyPending() || collision.contactCount() == 0) return;
  const engine::ContactPoint& contact = collision.GetContact(0);
  Hit(other, contact.point(),
      ignorePrevRotation ? engine::Quaternion::identity()
                         : engine::Quaternion::FromToRotation(engine::Vector3::forward(), contact.normal()));
}

void ECExplodingProjectile::Hit(engine::GameObject& other, engine::Vector3 point, engine::Quaternion impactRotation) {
  if (other.CompareTag("Ai")) {
    if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(damageAmount);
  }
  // Ended before the impact is made, so that a missing impact template or trail costs only itself.
  EndAfterHit();
  engine::Instantiate(*impactPrefab, point, impactRotation);
  if (Missile) particleKillGroup->SetActive(false);
}

// Missile is tested first, so a missile with a timer also gets the delayed removal. A timed
// projectile that is no missile is left alone here, and Update ends it when its clock runs out.
void ECExplodingProjectile::EndAfterHit() {
  if (Missile) {
    engine::Destroy(&gameObject(), kSpentMissileLife);
    if (engine::Collider* collider = thisCollider.get()) collider->SetEnabled(false);
    if (engine::Rigidbody* body = thisRigidbody.get()) body->SetVelocity(engine::Vector3::zero());
  } else if (!explodeOnTimer) {
    engine::Destroy(&gameObject());
  }
}

}  // namespace game
