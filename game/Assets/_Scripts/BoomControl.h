/*
 * Declares a weapon made of a level table, scene references and the overrides through which
 * TimedWeaponController reads that table, spawns one boomerang and switches the icon.
 */
#pragma once
// The boomerang: owned from level 1; each one appears at the spawn point as it stands.

#include <string>
#include <vector>

#include "_Scripts/TimedWeaponController.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class BoomControl : public TimedWeaponController {
 public:
  struct LevelSettings {
    std::string objectName = "Уровень 1";
    float timeToSpawn = 0.0f;
    int knifeCount = 0;
    float delay = 0.0f;

    static void Fields(engine::FieldList<LevelSettings>& list);
  };

  BoomControl();
  static void Describe(engine::TypeBuilder<BoomControl>& type);

  engine::Ref<engine::GameObject> boomPrefab;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::GameObject> imageBoom;
  // Row n holds the settings of level n, so a table of three rows serves levels 0 to 2.
  std::vector<LevelSettings> levels;

 protected:
  std::size_t LevelCount() const override { return levels.size(); }
  Volley VolleyAt(int level) const override;
  void SpawnOne(int level) override;
  // Both icon overrides dereference imageBoom, so the scene has to set it.
  void ShowIcon() override { imageBoom->SetActive(true); }
  void HideIcon() override { imageBoom->SetActive(false); }
};

}  // namespace game
