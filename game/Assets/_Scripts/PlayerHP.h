#pragma once
// The player's health: the percent display, health drops drawn in and collected, damage from
// monsters, death with its panel, and revival through the death panel's rewarded video.

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ServiceEvent.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerController;
class Stopwatch;

class PlayerHP : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PlayerHP>& type);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

  // The damage entry point of every monster; a negative amount heals.
  void TakeDamage(float amount);
  void AddHP(float amount);
  void Death();
  void Respawn();
  // The death panel's revival button: revives at once, and again when the video finishes.
  void RewardHP();
  // Sets the maximum only; the health is clamped to it at its next change.
  void SetMaxHP(float value) { maxHP = value; }

  bool isDead() const { return dead; }

  float playerHealth = 100.0f;
  engine::Ref<engine::Text> playerHealthText;
  engine::Ref<engine::AudioSource> hpSound;
  std::shared_ptr<engine::AudioClip> addHPSound;
  std::shared_ptr<engine::AudioClip> removeHPSound;
  float attractionSpeed = 5.0f;
  float pickupDistance = 0.5f;
  engine::Ref<engine::GameObject> panelDead;
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Animator> bloodAnimator;
  engine::Ref<Stopwatch> stopwatch;

 private:
  void OnRewardedVideoFinished();
  void ShowHealth();
  void ChangeHealth(float amount);

  float maxHP = 0.0f;
  engine::Ref<engine::GameObject> healthPickup;
  bool waitingForReward = false;
  bool dead = false;
  engine::HandlerToken rewardToken;
  bool listening = false;
};

}  // namespace game
