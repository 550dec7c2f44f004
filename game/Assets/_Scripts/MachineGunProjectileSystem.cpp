/*
 * Runs a gun that fires on its own once IncreaseLevel has unlocked it. Each Update first turns the
 * barrel, then either fires or counts down to the next shot. Fire sets isBarrelSpinning, which
 * UpdateBarrel reads and clears in the following frame, so the barrel must be updated before the
 * shot. The level picks the entry of weaponLevels that gives the interval.
 */
#include "_Scripts/MachineGunProjectileSystem.h"

#include "_Scripts/GunSteps.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kSpinUpRate = 5.0f;
constexpr float kSpinningAtLeast = 0.01f;
}  // namespace

void MachineGunProjectileSystem::ProjectileSetup::Fields(engine::FieldList<ProjectileSetup>& list) {
  list.Add("projectilePrefab", &ProjectileSetup::projectilePrefab)
      .Add("muzzleFlare", &ProjectileSetup::muzzleFlare)
      .Add("minForce", &ProjectileSetup::minForce)
      .Add("maxForce", &ProjectileSetup::maxForce);
}

void MachineGunProjectileSystem::WeaponLevel::Fields(engine::FieldList<WeaponLevel>& list) {
  list.Add("fireRate", &WeaponLevel::fireRate);
}

void MachineGunProjectileSystem::Describe(engine::TypeBuilder<MachineGunProjectileSystem>& type) {
  type.Field("spawnLocator", &MachineGunProjectileSystem::spawnLocator)
      .Field("spawnLocatorMuzzleFlare", &MachineGunProjectileSystem::spawnLocatorMuzzleFlare)
      .Field("barrelTransform", &MachineGunProjectileSystem::barrelTransform)
      .Field("currentLevelText", &MachineGunProjectileSystem::currentLevelText)
      .Field("rotationSpeed", &MachineGunProjectileSystem::rotationSpeed)
      .Field("gunSetup", &MachineGunProjectileSystem::gunSetup)
      .Field("weaponLevels", &MachineGunProjectileSystem::weaponLevels)
      .Field("weaponImage", &MachineGunProjectileSystem::weaponImage)
      .Field("maxLevelObject", &MachineGunProjectileSystem::maxLevelObject)
      .Field("audioSource", &MachineGunProjectileSystem::audioSource)
      .Field("shootSounds", &MachineGunProjectileSystem::shootSounds)
      .Field("weaponAnimator", &MachineGunProjectileSystem::weaponAnimator)
      .Field("shootTrigger", &MachineGunProjectileSystem::shootTrigger)
      .Field("spinDownSpeed", &MachineGunProjectileSystem::spinDownSpeed)
      .Operation("IncreaseLevel", &MachineGunProjectileSystem::IncreaseLevel);
}

// The level text comes last so that a missing label costs only the label.
void MachineGunProjectileSystem::Start() {
  GunSteps::TakeOwnSource(*this, audioSource);
  if (!weaponAnimator) weaponAnimator = GetComponent<engine::Animator>();
  GunSteps::ShowIcon(weaponImage, maxLevelObject);
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

// The gun starts locked, and this is the one place that sets canShoot. It is never set back to
// false here, so a later call that returns false leaves an owned gun firing.
void MachineGunProjectileSystem::IncreaseLevel() {
  if (GunSteps::RaiseLevel(currentLevel, weaponLevels.size(), maxLevelObject)) canShoot = true;
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

void MachineGunProjectileSystem::Update() {
  const float deltaTime = engine::Time::deltaTime();
  UpdateBarrel(deltaTime);
  // The barrel is updated above this check, so it does not depend on the gun being unlocked.
  if (!canShoot) return;
  if (readyToShoot) {
    Fire();
    GunSteps::ShowIconAtFirstLevel(weaponImage, currentLevel);
    return;
  }
  shotTimer -= deltaTime;
  // The shot itself follows in the next frame. With an interval of 0.1 s and frames of 0.04 s, the
  // timer goes 0.06, 0.02, -0.02, and the gun fires in the fourth frame after the last shot.
  if (shotTimer <= 0.0f) readyToShoot = true;
}

// Pulled up only in the frame after a shot and let go in all others, so the spin settles between
// the two while the gun fires and dies away when it stops.
void MachineGunProjectileSystem::UpdateBarrel(float deltaTime) {
  const float target = isBarrelSpinning ? rotationSpeed : 0.0f;
  const float rate = isBarrelSpinning ? kSpinUpRate : spinDownSpeed;
  // From rest, with a speed of 1000 and a frame of 0.02 s, the frame after a shot moves the spin
  // by 5 * 0.02 = 0.1 of the way, to 100; the next, at a spin-down of 2, takes off 0.04 of that,
  // leaving 96.
  barrelSpinSpeed = engine::Mathf::Lerp(barrelSpinSpeed, target, deltaTime * rate);
  engine::Transform* barrel = barrelTransform.get();
  // Easing towards 0 only approaches it, so the threshold is what ends the turning. A missing
  // barrel skips the rotation but still lets the spin value settle.
  if (barrel != nullptr && barrelSpinSpeed > kSpinningAtLeast) {
    currentBarrelRotation += barrelSpinSpeed * deltaTime;
    barrel->SetLocalEulerAngles({currentBarrelRotation, 0.0f, 0.0f});
  }
  // Cleared every frame, so each shot gives exactly one frame of spin-up.
  isBarrelSpinning = false;
}

void MachineGunProjectileSystem::Fire() {
  if (!shootSounds.empty()) {
    audioSource->PlayOneShot(shootSounds[static_cast<std::size_t>(currentSoundIndex)]);
    // Clips play in list order and wrap round: with three, the index runs 0, 1, 2, 0. The
    // emptiness check above also keeps this modulo from dividing by zero.
    currentSoundIndex = (currentSoundIndex + 1) % static_cast<int>(shootSounds.size());
  }
  if (engine::Animator* animator = weaponAnimator.get()) animator->SetTrigger(shootTrigger);
  isBarrelSpinning = true;
  // The next shot is timed before anything can fail, so a slip in the data cannot make the gun
  // fire every frame.
  readyToShoot = false;
  // The level is a direct index, so level 0 uses the first entry and currentLevel must stay below
  // the size of weaponLevels.
  shotTimer = weaponLevels[static_cast<std::size_t>(currentLevel)].fireRate;

  const engine::Transform& flare = *spawnLocatorMuzzleFlare;
  engine::Instantiate(*gunSetup.muzzleFlare, flare.position(), flare.rotation());
  const engine::Transform& spawn = *spawnLocator;
  engine::GameObject& bullet = engine::Instantiate(*gunSetup.projectilePrefab, spawn.position(), spawn.rotation());
  // A bullet prefab without a rigid body is still spawned, just not pushed. The force is drawn
  // anew for each bullet.
  if (engine::Rigidbody* body = bullet.GetComponent<engine::Rigidbody>()) {
    body->AddForce(spawn.forward() * engine::Random::Range(gunSetup.minForce, gunSetup.maxForce),
                   engine::ForceMode::Force);
  }
}

}  // namespace game
