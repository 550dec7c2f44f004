#pragma once
// The thrown axe: owned from level 1; each axe appears at the spawn point with its first child
// turned by the level's spawn rotation.

#include <string>
#include <vector>

#include "_Scripts/TimedWeaponController.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace game {

class AxeController : public TimedWeaponController {
 public:
  struct LevelSettings {
    std::string objectName = "Уровень 1";
    float timeToSpawn = 0.0f;
    int axeCount = 0;
    float delay = 0.0f;
    engine::Vector3 spawnRotation;

    static void Fields(engine::FieldList<LevelSettings>& list);
  };

  AxeController();
  static void Describe(engine::TypeBuilder<AxeController>& type);

  engine::Ref<engine::GameObject> axePrefab;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::GameObject> imageAxe;
  std::vector<LevelSettings> levels;

 protected:
  std::size_t LevelCount() const override { return levels.size(); }
  Volley VolleyAt(int level) const override;
  void SpawnOne(int level) override;
  void ShowIcon() override { imageAxe->SetActive(true); }
  void HideIcon() override { imageAxe->SetActive(false); }
};

}  // namespace game
