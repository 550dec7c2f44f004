/*
 * Fires rockets by itself once the launcher is owned, without any player input. IncreaseLevel
 * unlocks it; from then on Update alternates between firing and counting down the current level's
 * interval. Fire hides the loaded rocket, plays the next sound, restarts the timer and launches a
 * new rocket with its own RocketBehavior. ShowRocket brings the loaded one back shortly
 * afterwards.
 */
#include "_Scripts/RPGSystem.h"

#include "_Scripts/GunSteps.h"
#include "_Scripts/RocketBehavior.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"

namespace game {

namespace {
// Seconds between a shot and the loaded rocket's return; it is independent of the firing interval.
constexpr float kReloadShown = 0.1f;
}  // namespace

void RPGSystem::WeaponLevel::Fields(engine::FieldList<WeaponLevel>& list) {
  list.Add("fireRate", &WeaponLevel::fireRate);
}

void RPGSystem::Describe(engine::TypeBuilder<RPGSystem>& type) {
  type.Field("rocketInPlace", &RPGSystem::rocketInPlace)
      .Field("rocketPrefab", &RPGSystem::rocketPrefab)
      .Field("explosionPrefab", &RPGSystem::explosionPrefab)
      .Field("spawnPoint", &RPGSystem::spawnPoint)
      .Field("currentLevelText", &RPGSystem::currentLevelText)
      .Field("rocketSpeed", &RPGSystem::rocketSpeed)
      .Field("explosionRadius", &RPGSystem::explosionRadius)
      .Field("explosionDamage", &RPGSystem::explosionDamage)
      .Field("weaponLevels", &RPGSystem::weaponLevels)
      .Field("weaponImage", &RPGSystem::weaponImage)
      .Field("maxLevelObject", &RPGSystem::maxLevelObject)
      .Field("audioSource", &RPGSystem::audioSource)
      .Field("shootSounds", &RPGSystem::shootSounds)
      .Operation("IncreaseLevel", &RPGSystem::IncreaseLevel)
      .Operation("ShowRocket", &RPGSystem::ShowRocket);
}

// The level text comes last so that a missing label costs only the label.
void RPGSystem::Start() {
  // A source assigned in the scene wins; otherwise one on the same object is used, if there is
  // one.
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  GunSteps::ShowIcon(weaponImage, maxLevelObject);
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

void RPGSystem::IncreaseLevel() {
  // canShoot starts false and nothing in this class clears it, so the launcher stays active once
  // unlocked.
  if (GunSteps::RaiseLevel(currentLevel, weaponLevels.size(), maxLevelObject)) canShoot = true;
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

void RPGSystem::Update() {
  if (!canShoot) return;
  if (readyToShoot) {
    Fire();
    GunSteps::ShowIconAtFirstLevel(weaponImage, currentLevel);
    // The countdown starts on the next frame, so the frame of the shot doesn't shorten the
    // interval.
    return;
  }
  shotTimer -= engine::Time::deltaTime();
  // The shot itself follows on the next Update, so the real interval is slightly longer than the
  // timer.
  if (shotTimer <= 0.0f) readyToShoot = true;
}

void RPGSystem::Fire() {
  if (engine::GameObject* loaded = rocketInPlace.get()) loaded->SetActive(false);
  if (!shootSounds.empty()) {
    // A launcher without a source of its own stays silent.
    if (engine::AudioSource* source = audioSource.get()) {
      source->PlayOneShot(shootSounds[static_cast<std::size_t>(currentSoundIndex)]);
    }
    // The clips play in order and wrap around: with three, the index runs 0, 1, 2, 0. It moves on
    // even when there is no source to play them.
    currentSoundIndex = (currentSoundIndex + 1) % static_cast<int>(shootSounds.size());
  }
  // The next rocket is timed before anything can fail, so a slip in the data cannot make the
  // launcher fire every frame.
  readyToShoot = false;
  // fireRate is a time between shots, not shots per second: 0.5 fires about twice a second.
  // currentLevel must be a valid index into weaponLevels.
  shotTimer = weaponLevels[static_cast<std::size_t>(currentLevel)].fireRate;
  // The call goes by name, the same name Describe registers, so a rename has to cover both.
  Invoke("ShowRocket", kReloadShown);

  const engine::Transform& spawn = *spawnPoint;
  engine::GameObject& rocket = engine::Instantiate(*rocketPrefab, spawn.position(), spawn.rotation());
  // The behaviour is added to the new instance, which gets its blast and speed values from this
  // launcher.
  rocket.AddComponent<RocketBehavior>().Initialize(explosionPrefab, explosionRadius, explosionDamage, rocketSpeed);
}

void RPGSystem::ShowRocket() {
  if (engine::GameObject* loaded = rocketInPlace.get()) loaded->SetActive(true);
}

}  // namespace game
