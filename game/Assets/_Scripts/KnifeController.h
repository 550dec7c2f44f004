#pragma once
// The starting weapon: fires from level 0 (its text reads one more than its index), from a
// spawn point re-aimed along the active camera before each knife, with a sound per knife.

#include <string>
#include <vector>

#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/TimedWeaponController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

namespace game {

class KnifeController : public TimedWeaponController {
 public:
  struct LevelSettings {
    std::string objectName = "Уровень 1";
    float timeToSpawn = 0.0f;
    int knifeCount = 0;
    float delay = 0.0f;

    static void Fields(engine::FieldList<LevelSettings>& list);
  };

  KnifeController();
  static void Describe(engine::TypeBuilder<KnifeController>& type);

  void Start() override;

  engine::Ref<engine::GameObject> knifePrefab;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Camera> firstPersonCamera;
  engine::Ref<engine::Camera> thirdPersonCamera;
  float verticalOffset = 0.5f;
  engine::Ref<PlayerController> playerController;
  std::vector<LevelSettings> levels;

 protected:
  std::size_t LevelCount() const override { return levels.size(); }
  Volley VolleyAt(int level) const override;
  void SpawnOne(int level) override;

 private:
  void UpdateSpawnPoint();
};

}  // namespace game
