/*
 * Turns a trigger touch into a heal; both checks come before any change, so an object that is not
 * the player, or has no PlayerHP, leaves the pack whole.
 */
#include "_Scripts/AddHP.h"

#include "_Scripts/PlayerHP.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/MeshRenderer.h"

namespace game {

namespace {
constexpr float kHealAmount = 100.0f;
constexpr float kLingerSeconds = 5.0f;
}  // namespace

void AddHP::Describe(engine::TypeBuilder<AddHP>& /*type*/) {}

void AddHP::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  PlayerHP* player = other.gameObject().GetComponent<PlayerHP>();
  if (player == nullptr) return;
  player->AddHP(kHealAmount);
  // Without this, a player who stepped out and back in would be healed again while the object
  // lingers.
  if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  if (engine::AudioSource* sound = GetComponent<engine::AudioSource>()) sound->Play();
  engine::Destroy(&gameObject(), kLingerSeconds);
}

}  // namespace game
