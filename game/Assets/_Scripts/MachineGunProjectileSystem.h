/*
 * Holds the gun's configuration as public fields and its firing state as private ones. The state
 * works in two pairs: readyToShoot with shotTimer paces the shots, and isBarrelSpinning with
 * barrelSpinSpeed drives the barrel. IncreaseLevel is the way in for upgrades, and everything else
 * runs from Start and Update.
 */
#pragma once
// The machine gun: once owned, fires single bullets along its spawn point at the interval of its
// level and spins its barrel while it fires. The bullets carry their own damage.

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

class MachineGunProjectileSystem : public engine::Behaviour {
 public:
  struct ProjectileSetup {
    engine::Ref<engine::GameObject> projectilePrefab;
    engine::Ref<engine::GameObject> muzzleFlare;
    float minForce = 0.0f;
    float maxForce = 0.0f;
    static void Fields(engine::FieldList<ProjectileSetup>& list);
  };
  struct WeaponLevel {
    // Seconds from one shot until the gun is ready again, so a smaller value fires faster.
    float fireRate = 0.1f;
    static void Fields(engine::FieldList<WeaponLevel>& list);
  };

  static void Describe(engine::TypeBuilder<MachineGunProjectileSystem>& type);

  void Start() override;
  void Update() override;

  void IncreaseLevel();
  int GetCurrentLevel() const { return currentLevel; }

  engine::Ref<engine::Transform> spawnLocator;
  engine::Ref<engine::Transform> spawnLocatorMuzzleFlare;
  engine::Ref<engine::Transform> barrelTransform;
  engine::Ref<engine::Text> currentLevelText;
  // The spin a shot pulls the barrel towards, in degrees per second; it is approached rather than
  // jumped to.
  float rotationSpeed = 1000.0f;
  ProjectileSetup gunSetup;
  std::vector<WeaponLevel> weaponLevels;
  engine::Ref<engine::GameObject> weaponImage;
  engine::Ref<engine::GameObject> maxLevelObject;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> shootSounds;
  engine::Ref<engine::Animator> weaponAnimator;
  std::string shootTrigger = "Shoot";

 private:
  void UpdateBarrel(float deltaTime);
  void Fire();

  int currentSoundIndex = 0;
  float shotTimer = 0.0f;
  int currentLevel = 0;
  // False until IncreaseLevel unlocks the gun.
  bool canShoot = false;
  // Starts true, so the first shot comes without a wait once the gun is unlocked.
  bool readyToShoot = true;
  float currentBarrelRotation = 0.0f;
  bool isBarrelSpinning = false;
  float barrelSpinSpeed = 0.0f;
  // Easing rate used in frames that do not follow a shot; a higher value stops the barrel sooner.
  float spinDownSpeed = 2.0f;
};

}  // namespace game
