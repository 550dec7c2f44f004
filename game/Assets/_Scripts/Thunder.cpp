/*
 * Turns a trigger entry into damage: the "Ai" tag filters the colliders, and a tagged object
 * without an AiSystems component is left alone.
 */
#include "_Scripts/Thunder.h"

#include "_Scripts/AiSystems.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kDamage = 100.0f;
}  // namespace

void Thunder::Describe(engine::TypeBuilder<Thunder>& /*type*/) {}

void Thunder::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Ai")) return;
  if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(kDamage);
}

}  // namespace game
