#pragma once
// The weapons that strike at spawn points scattered round the arena (thunder, fire, meteor):
// owned from level 1; each object of a volley draws its own point, so one point may be hit twice.

#include <string>
#include <vector>

#include "_Scripts/TimedWeaponController.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ScatteredWeaponController : public TimedWeaponController {
 public:
  struct LevelSettings {
    std::string objectName = "Уровень 1";
    float timeToSpawn = 0.0f;
    int thunderCount = 0;
    float delay = 0.0f;

    static void Fields(engine::FieldList<LevelSettings>& list);
  };

  engine::Ref<engine::GameObject> thunderPrefab;
  std::vector<engine::Ref<engine::Transform>> spawnPoints;
  engine::Ref<engine::GameObject> imageThunder;
  std::vector<LevelSettings> levels;

 protected:
  using TimedWeaponController::TimedWeaponController;

  template <typename T>
  static void DescribeFields(engine::TypeBuilder<T>& type) {
    type.Field("thunderPrefab", &T::thunderPrefab)
        .Field("spawnPoints", &T::spawnPoints)
        .Field("levelText", &T::levelText)
        .Field("maxText", &T::maxText)
        .Field("imageThunder", &T::imageThunder)
        .Field("crossObject", &T::crossObject)
        .Field("levels", &T::levels)
        .Operation("LevelUp", &T::LevelUp)
        .Operation("Toogle", &T::Toogle);
  }

  std::size_t LevelCount() const override { return levels.size(); }
  Volley VolleyAt(int level) const override;
  void SpawnOne(int level) override;
  void ShowIcon() override { imageThunder->SetActive(true); }
  void HideIcon() override { imageThunder->SetActive(false); }

 private:
  bool noPointsLogged = false;
};

}  // namespace game
