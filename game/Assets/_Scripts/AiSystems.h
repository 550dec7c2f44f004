#pragma once
// A monster: chases the player over the navigation mesh, hurts it on contact with a cooldown,
// flashes red when hit and, when its health is gone, leaves its drop and death effect behind.
// Weapons hurt it only through TakeDamage on an object tagged "Ai"; dying retags it "Untagged".

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Material.h"

namespace game {

class PlayerHP;

class AiSystems : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<AiSystems>& type);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionStay(engine::Collision& collision) override;

  // The damage contract of every weapon.
  void TakeDamage(float damage);

  // A colour laid over the monster's own (the freeze's tint), or none for its own colours.
  // A hit flash ends on this tint, so a monster never keeps the flash's red or a stale tint.
  void SetTint(std::optional<engine::Color> tint);

  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> damageSound;
  std::shared_ptr<engine::AudioClip> deathSound;
  std::shared_ptr<engine::AudioClip> fxSound;
  float deadFXStart = 0.7f;

 private:
  void RecordColors();
  void ShowColors();
  void RefreshPath();
  engine::Routine RedFlash();
  engine::Routine DeathSequence();

  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::GameObject> player;
  engine::Ref<PlayerHP> playerHP;
  std::vector<std::shared_ptr<engine::Material>> allMaterials;
  std::unordered_map<const engine::Material*, engine::Color> originalColors;
  engine::Ref<engine::Animator> animator;
  float updatePathTimer = 0.0f;
  float speed = 3.5f;
  float stoppingDistance = 2.0f;
  float pathUpdateRate = 0.5f;
  float maxHealth = 100.0f;
  float currentHealth = 0.0f;
  bool canAttack = true;
  float damage = 10.0f;
  float attackCooldown = 1.0f;
  float lastAttackTime = 0.0f;
  engine::Ref<engine::GameObject> dropItem;
  engine::Ref<engine::GameObject> deadFX;

  std::optional<engine::Color> tint;
};

}  // namespace game
