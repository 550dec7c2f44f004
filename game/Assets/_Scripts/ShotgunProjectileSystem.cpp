/*
 * Runs the shotgun as a small state machine stepped by Update: ready, waiting between shots,
 * waiting to reload, reloading. Fire spends one shot and sets the timer for the next wait,
 * StartReload begins the reload, and Update refills the load when that ends. Nothing happens until
 * IncreaseLevel has set canShoot. The timings come from the weaponLevels entry at currentLevel,
 * while shotgunSetup says what is spawned and how hard it is pushed.
 */
#include "_Scripts/ShotgunProjectileSystem.h"

#include "_Scripts/GunSteps.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr int kShellsPerReload = 2;
// The same range serves for the sideways push of a shell and for the strength of its spin.
constexpr float kLeastShellPush = 2.0f;
constexpr float kMostShellPush = 3.0f;
}  // namespace

void ShotgunProjectileSystem::ShotgunProjectile::Fields(engine::FieldList<ShotgunProjectile>& list) {
  list.Add("projectilePrefab", &ShotgunProjectile::projectilePrefab)
      .Add("muzzleFlare", &ShotgunProjectile::muzzleFlare)
      .Add("shellPrefab", &ShotgunProjectile::shellPrefab)
      .Add("minForce", &ShotgunProjectile::minForce)
      .Add("maxForce", &ShotgunProjectile::maxForce);
}

void ShotgunProjectileSystem::WeaponLevel::Fields(engine::FieldList<WeaponLevel>& list) {
  list.Add("timeBetweenShots", &WeaponLevel::timeBetweenShots)
      .Add("reloadTime", &WeaponLevel::reloadTime)
      .Add("timeBeforeReload", &WeaponLevel::timeBeforeReload);
}

void ShotgunProjectileSystem::Describe(engine::TypeBuilder<ShotgunProjectileSystem>& type) {
  type.Field("spawnLocator", &ShotgunProjectileSystem::spawnLocator)
      .Field("spawnLocatorMuzzleFlare", &ShotgunProjectileSystem::spawnLocatorMuzzleFlare)
      .Field("shellLocator", &ShotgunProjectileSystem::shellLocator)
      .Field("shotgunLocator", &ShotgunProjectileSystem::shotgunLocator)
      .Field("currentLevelText", &ShotgunProjectileSystem::currentLevelText)
      .Field("shotgunSetup", &ShotgunProjectileSystem::shotgunSetup)
      .Field("weaponLevels", &ShotgunProjectileSystem::weaponLevels)
      .Field("weaponImage", &ShotgunProjectileSystem::weaponImage)
      .Field("maxLevelObject", &ShotgunProjectileSystem::maxLevelObject)
      .Field("audioSource", &ShotgunProjectileSystem::audioSource)
      .Field("shootSound", &ShotgunProjectileSystem::shootSound)
      .Field("reloadSound", &ShotgunProjectileSystem::reloadSound)
      .Field("weaponAnimator", &ShotgunProjectileSystem::weaponAnimator)
      .Field("shootTrigger", &ShotgunProjectileSystem::shootTrigger)
      .Field("reloadTrigger", &ShotgunProjectileSystem::reloadTrigger)
      .Operation("IncreaseLevel", &ShotgunProjectileSystem::IncreaseLevel);
}

// The level text comes last so that a missing label costs only the label.
void ShotgunProjectileSystem::Start() {
  GunSteps::TakeOwnSource(*this, audioSource);
  // An animator set in the scene wins; only an unset one is looked up on this object.
  if (!weaponAnimator) weaponAnimator = GetComponent<engine::Animator>();
  GunSteps::ShowIcon(weaponImage, maxLevelObject);
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

void ShotgunProjectileSystem::IncreaseLevel() {
  // This is the only place that sets canShoot, and nothing clears it, so the gun stays active from
  // the first successful raise.
  if (GunSteps::RaiseLevel(currentLevel, weaponLevels.size(), maxLevelObject)) canShoot = true;
  GunSteps::ShowLevel(currentLevelText, currentLevel);
}

// Each wait ends on one frame and the next action comes on a later one. With waits of 0.2 s
// between shots, 0.5 s before the reload and 2 s for the reload, a full cycle of two shots takes
// about 2.7 s plus those frames.
void ShotgunProjectileSystem::Update() {
  if (!canShoot) return;
  const float deltaTime = engine::Time::deltaTime();
  if (isReloading) {
    reloadTimer -= deltaTime;
    // Time left over below zero is dropped, not carried into the next wait.
    if (reloadTimer <= 0.0f) {
      isReloading = false;
      shotsRemaining = kShotsPerLoad;
      readyToShoot = true;
      shotTimer = 0.0f;
    }
    return;
  }
  // While the load is empty this timer runs alongside shotTimer below, so the two waits overlap
  // instead of adding up.
  if (shotsRemaining <= 0) {
    reloadStartTimer -= deltaTime;
    if (reloadStartTimer <= 0.0f) {
      StartReload();
      return;
    }
  }
  if (readyToShoot) {
    // shotTimer can run out before reloadStartTimer, which leaves the gun ready with an empty
    // load; this keeps it from firing until the reload is done.
    if (shotsRemaining <= 0) return;
    Fire();
    GunSteps::ShowIconAtFirstLevel(weaponImage, currentLevel);
    return;
  }
  shotTimer -= deltaTime;
  if (shotTimer <= 0.0f) readyToShoot = true;
}

void ShotgunProjectileSystem::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  // An unset clip returns before audioSource is dereferenced; a set one needs a source. Both
  // sounds share that source, so each replaces the other as its clip.
  if (!clip) return;
  engine::AudioSource& source = *audioSource;
  source.SetClip(clip);
  source.Play();
}

void ShotgunProjectileSystem::Fire() {
  PlayClip(shootSound);
  if (engine::Animator* animator = weaponAnimator.get()) animator->SetTrigger(shootTrigger);
  // The load is counted before anything can fail, so a slip in the data cannot make the gun
  // fire every frame.
  const WeaponLevel& level = weaponLevels[static_cast<std::size_t>(currentLevel)];
  readyToShoot = false;
  --shotsRemaining;
  shotTimer = level.timeBetweenShots;
  // Set only by the shot that empties the load, so the wait before the reload counts from the last
  // shot.
  if (shotsRemaining <= 0) reloadStartTimer = level.timeBeforeReload;

  const engine::Transform& flare = *spawnLocatorMuzzleFlare;
  engine::Instantiate(*shotgunSetup.muzzleFlare, flare.position(), flare.rotation());
  Pellet(*spawnLocator);
  // Unset entries are skipped, so three set barrels give four pellets with the centre one, which
  // must be set.
  for (const engine::Ref<engine::Transform>& barrel : shotgunLocator) {
    if (const engine::Transform* extra = barrel.get()) Pellet(*extra);
  }
}

void ShotgunProjectileSystem::Pellet(const engine::Transform& barrel) {
  engine::GameObject& pellet =
      engine::Instantiate(*shotgunSetup.projectilePrefab, barrel.position(), barrel.rotation());
  if (engine::Rigidbody* body = pellet.GetComponent<engine::Rigidbody>()) {
    // The force is drawn anew for each pellet, so pellets of one shot can fly at different speeds.
    body->AddForce(barrel.forward() * engine::Random::Range(shotgunSetup.minForce, shotgunSetup.maxForce),
                   engine::ForceMode::Force);
  }
}

void ShotgunProjectileSystem::StartReload() {
  isReloading = true;
  // Read once at the start, so a level gained during a reload changes only later reloads.
  reloadTimer = weaponLevels[static_cast<std::size_t>(currentLevel)].reloadTime;
  PlayClip(reloadSound);
  if (engine::Animator* animator = weaponAnimator.get()) animator->SetTrigger(reloadTrigger);
  // Shells are optional: without a prefab, shellLocator is never dereferenced.
  if (shotgunSetup.shellPrefab) {
    for (int shell = 0; shell < kShellsPerReload; ++shell) EjectShell();
  }
}

void ShotgunProjectileSystem::EjectShell() {
  const engine::Transform& locator = *shellLocator;
  engine::GameObject& shell = engine::Instantiate(*shotgunSetup.shellPrefab, locator.position(), locator.rotation());
  engine::Rigidbody* body = shell.GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  body->AddForce(locator.right() * engine::Random::Range(kLeastShellPush, kMostShellPush), engine::ForceMode::Impulse);
  // The random vector gives the spin its axis and, being at most 1 long, can also weaken it, so
  // some shells barely turn.
  body->AddTorque(engine::Random::insideUnitSphere() * engine::Random::Range(kLeastShellPush, kMostShellPush),
                  engine::ForceMode::Impulse);
}

}  // namespace game
