/*
 * Deals damage straight from the physics callback without a timer, so the harm follows the step
 * rate: 50 steps inside cost a monster 500.
 */
#include "_Scripts/Fire.h"

#include "_Scripts/AiSystems.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kDamagePerStep = 10.0f;
}  // namespace

void Fire::Describe(engine::TypeBuilder<Fire>& /*type*/) {}

void Fire::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Ai")) return;
  if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(kDamagePerStep);
}

}  // namespace game
