/*
 * Turns particle hits into monster damage, 300 for each collision call, and ignores objects that
 * lack the "Ai" tag or the AiSystems component.
 */
#include "_Scripts/Meteor.h"

#include "_Scripts/AiSystems.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kDamage = 300.0f;
}  // namespace

void Meteor::Describe(engine::TypeBuilder<Meteor>& /*type*/) {}

void Meteor::OnParticleCollision(engine::GameObject& other) {
  if (!other.CompareTag("Ai")) return;
  if (AiSystems* monster = other.GetComponent<AiSystems>()) monster->TakeDamage(kDamage);
}

}  // namespace game
