/*
 * Keeps health between 0 and a maximum and runs the cycle of death and revival. Damage and healing
 * both end in ChangeHealth, which limits the value and redraws the text; TakeDamage then calls
 * Death if nothing is left. A drop that enters the trigger is remembered, and Update pulls it in
 * until it is close enough to heal. Death stops play and Respawn starts it again, directly or
 * through the rewarded video.
 */
#include "_Scripts/PlayerHP.h"

#include <algorithm>
#include <string>

#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/CursorControll.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/Stopwatch.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"
#include "engine/text/Format.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void PlayerHP::Describe(engine::TypeBuilder<PlayerHP>& type) {
  type.Field("playerHealth", &PlayerHP::playerHealth)
      .Field("playerHealthText", &PlayerHP::playerHealthText)
      .Field("hpSound", &PlayerHP::hpSound)
      .Field("addHPSound", &PlayerHP::addHPSound)
      .Field("removeHPSound", &PlayerHP::removeHPSound)
      .Field("attractionSpeed", &PlayerHP::attractionSpeed)
      .Field("pickupDistance", &PlayerHP::pickupDistance)
      .Field("panelDead", &PlayerHP::panelDead)
      .Field("playerController", &PlayerHP::playerController)
      .Field("bloodAnimator", &PlayerHP::bloodAnimator)
      .Field("stopwatch", &PlayerHP::stopwatch)
      .Operation("TakeDamage", &PlayerHP::TakeDamage)
      .Operation("AddHP", &PlayerHP::AddHP)
      .Operation("Death", &PlayerHP::Death)
      .Operation("Respawn", &PlayerHP::Respawn)
      .Operation("RewardHP", &PlayerHP::RewardHP)
      .Operation("SetMaxHP", &PlayerHP::SetMaxHP);
}

// The display comes last so that a missing text widget costs only the display.
void PlayerHP::Start() {
  // The health authored in the scene becomes the maximum, so this must run before anything changes
  // playerHealth.
  maxHP = playerHealth;
  engine::IAdvertising& ads = engine::Services::Advertising();
  rewardToken = ads.events().rewardedVideoFinished.Add([this] { OnRewardedVideoFinished(); });
  // The handler captures this object, so OnDestroy has to remove it; the flag keeps it from
  // removing a handler that was never added.
  listening = true;
  ads.Cache(engine::AdType::RewardedVideo);
  ShowHealth();
}

void PlayerHP::OnDestroy() {
  if (listening) engine::Services::Advertising().events().rewardedVideoFinished.Remove(rewardToken);
  listening = false;
}

void PlayerHP::OnTriggerEnter(engine::Collider& other) {
  // A collected drop can still touch the trigger until its destruction takes effect; without the
  // second test it could heal twice.
  if (!other.gameObject().CompareTag("hp") || other.gameObject().destroyPending()) return;
  healthPickup = &other.gameObject();
}

void PlayerHP::Update() {
  engine::GameObject* pickup = healthPickup.get();
  if (pickup == nullptr) return;
  const engine::Vector3 target = transform().position();
  engine::Transform& drop = pickup->transform();
  // MoveTowards stops at the target, so a long frame can't carry the drop past the player.
  drop.SetPosition(
      engine::Vector3::MoveTowards(drop.position(), target, attractionSpeed * engine::Time::deltaTime()));
  if (engine::Vector3::Distance(drop.position(), target) > pickupDistance) return;
  AddHP(10.0f);
  engine::Destroy(pickup);
  healthPickup = nullptr;
}

void PlayerHP::ShowHealth() {
  std::string text = engine::FloatText(playerHealth);
  text.append("%");
  playerHealthText->SetText(std::move(text));
}

void PlayerHP::ChangeHealth(float amount) {
  // At 95 of 100, adding 10 gives 100. std::clamp needs maxHP to be no less than 0.
  playerHealth = std::clamp(playerHealth + amount, 0.0f, maxHP);
  ShowHealth();
}

void PlayerHP::AddHP(float amount) {
  playerHealth += amount;
  hpSound->PlayOneShot(addHPSound);
  // The sum above is not limited yet; a change of 0 applies the limit and redraws the text.
  ChangeHealth(0.0f);
}

void PlayerHP::TakeDamage(float amount) {
  ChangeHealth(-amount);
  hpSound->PlayOneShot(removeHPSound);
  bloodAnimator->Play("Blood", -1, 0.0f);
  // The limit makes a hit of 30 at health 20 land exactly on 0.
  if (playerHealth <= 0.0f) Death();
}

// Apart from the ads2 preference, each state changed here is put back in Respawn, so a new step
// usually needs its counterpart there.
void PlayerHP::Death() {
  dead = true;
  panelDead->SetActive(true);
  VorlenSDK::Prefs()->SetBool("ads2", true, true);
  VorlenSDK::Time()->SetScale(0.0f);
  PlayerController& controller = *playerController;
  controller.SetEnabled(false);
  if (engine::Animator* animator = controller.animator.get()) animator->SetTrigger("Die");
  CursorControll::Instance()->ShowCursor();
  stopwatch->StopTimer();
}

void PlayerHP::RewardHP() {
  // Set before the video is requested, so that a finish reported during the call still counts.
  waitingForReward = true;
  Respawn();
  engine::Services::Advertising().ShowOrCache(engine::AdType::RewardedVideo);
}

void PlayerHP::OnRewardedVideoFinished() {
  // The handler stays subscribed for the component's life; the flag lets through one finish per
  // RewardHP request.
  if (!waitingForReward) return;
  waitingForReward = false;
  Respawn();
}

void PlayerHP::Respawn() {
  dead = false;
  // Adds 100 and doesn't fill up: with a maximum of 150, a player at 0 returns with 100.
  AddHP(100.0f);
  panelDead->SetActive(false);
  VorlenSDK::Time()->SetScale(1.0f);
  PlayerController& controller = *playerController;
  controller.SetEnabled(true);
  if (engine::Animator* animator = controller.animator.get()) {
    // Rebind resets the animator and the zero-length update applies that state at once. The
    // trigger comes last because a reset after it would discard it.
    animator->Rebind();
    animator->Update(0.0f);
    animator->SetTrigger("Respawn");
  }
  CursorControll::Instance()->HideCursor();
  stopwatch->StartTimer();
}

}  // namespace game
