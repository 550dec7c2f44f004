/*
 * Holds what the designer sets for the shotgun apart from the state of its firing cycle. The
 * public fields are registered by Describe and read as the gun fires and reloads; the private
 * timers and flags are changed by Update, Fire and StartReload. currentLevel links the two, as it
 * picks the WeaponLevel whose timings are copied into the timers.
 */
#pragma once
// The shotgun: once owned, fires a spread of pellets, one from its centre barrel and one from
// each extra barrel, two shots to a load; then waits, reloads and ejects two shells.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class ShotgunProjectileSystem : public engine::Behaviour {
 public:
  struct ShotgunProjectile {
    engine::Ref<engine::GameObject> projectilePrefab;
    engine::Ref<engine::GameObject> muzzleFlare;
    engine::Ref<engine::GameObject> shellPrefab;
    // Lower and upper bounds of the random push given to a pellet along its barrel.
    float minForce = 0.0f;
    float maxForce = 0.0f;
    static void Fields(engine::FieldList<ShotgunProjectile>& list);
  };
  // Timings in seconds for one level; weaponLevels needs an entry for each value currentLevel can
  // take while the gun fires.
  struct WeaponLevel {
    float timeBetweenShots = 0.2f;
    float reloadTime = 2.0f;
    // Pause between the last shot of a load and the start of the reload, before reloadTime begins
    // to count.
    float timeBeforeReload = 0.5f;
    static void Fields(engine::FieldList<WeaponLevel>& list);
  };

  static void Describe(engine::TypeBuilder<ShotgunProjectileSystem>& type);

  void Start() override;
  void Update() override;

  void IncreaseLevel();
  int GetCurrentLevel() const { return currentLevel; }

  engine::Ref<engine::Transform> spawnLocator;
  engine::Ref<engine::Transform> spawnLocatorMuzzleFlare;
  engine::Ref<engine::Transform> shellLocator;
  std::vector<engine::Ref<engine::Transform>> shotgunLocator;
  engine::Ref<engine::Text> currentLevelText;
  ShotgunProjectile shotgunSetup;
  std::vector<WeaponLevel> weaponLevels;
  engine::Ref<engine::GameObject> weaponImage;
  engine::Ref<engine::GameObject> maxLevelObject;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> shootSound;
  std::shared_ptr<engine::AudioClip> reloadSound;
  // May be left unset: Start then looks on the same object, and without any animator the gun still
  // fires.
  engine::Ref<engine::Animator> weaponAnimator;
  std::string shootTrigger = "Shoot";
  std::string reloadTrigger = "Reload";

 private:
  static constexpr int kShotsPerLoad = 2;

  void Fire();
  void StartReload();
  void Pellet(const engine::Transform& barrel);
  void EjectShell();
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);

  // The three timers count down in seconds and are acted on at zero or below.
  float shotTimer = 0.0f;
  float reloadTimer = 0.0f;
  float reloadStartTimer = 0.0f;
  bool isReloading = false;
  // Starts full, so the first shot needs no reload.
  int shotsRemaining = kShotsPerLoad;
  int currentLevel = 0;
  bool canShoot = false;
  // True from the start, so the gun fires on the first update after canShoot is set.
  bool readyToShoot = true;
};

}  // namespace game
