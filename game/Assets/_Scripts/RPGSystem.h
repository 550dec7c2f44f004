#pragma once
// The rocket launcher: once owned, fires a rocket along its spawn point at the interval of its
// level, hiding the loaded rocket for a moment. Each rocket explodes at its first contact.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class RPGSystem : public engine::Behaviour {
 public:
  struct WeaponLevel {
    float fireRate = 1.0f;
    static void Fields(engine::FieldList<WeaponLevel>& list);
  };

  static void Describe(engine::TypeBuilder<RPGSystem>& type);

  void Start() override;
  void Update() override;

  void IncreaseLevel();
  int GetCurrentLevel() const { return currentLevel; }
  // The loaded rocket back in place after a shot.
  void ShowRocket();

  engine::Ref<engine::GameObject> rocketInPlace;
  engine::Ref<engine::GameObject> rocketPrefab;
  engine::Ref<engine::GameObject> explosionPrefab;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::Text> currentLevelText;
  float rocketSpeed = 20.0f;
  float explosionRadius = 5.0f;
  float explosionDamage = 50.0f;
  std::vector<WeaponLevel> weaponLevels;
  engine::Ref<engine::GameObject> weaponImage;
  engine::Ref<engine::GameObject> maxLevelObject;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> shootSounds;

 private:
  void Fire();

  int currentSoundIndex = 0;
  float shotTimer = 0.0f;
  int currentLevel = 0;
  bool canShoot = false;
  bool readyToShoot = true;
};

}  // namespace game
