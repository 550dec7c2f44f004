/*
 * Supplies the axe's data and spawn step to TimedWeaponController. VolleyAt copies timeToSpawn,
 * axeCount and delay out of one row of levels, and SpawnOne places a single axe at the spawn
 * point. Both use the level directly as an index, so it must lie between 0 and levels.size() - 1.
 */
#include "_Scripts/AxeController.h"

#include "engine/core/ObjectApi.h"
#include "engine/math/Quaternion.h"

namespace game {

void AxeController::LevelSettings::Fields(engine::FieldList<LevelSettings>& list) {
  list.Add("objectName", &LevelSettings::objectName)
      .Add("timeToSpawn", &LevelSettings::timeToSpawn)
      .Add("axeCount", &LevelSettings::axeCount)
      .Add("delay", &LevelSettings::delay)
      .Add("spawnRotation", &LevelSettings::spawnRotation);
}

AxeController::AxeController() : TimedWeaponController({2, "Axe", false}) {}

void AxeController::Describe(engine::TypeBuilder<AxeController>& type) {
  type.Field("axePrefab", &AxeController::axePrefab)
      .Field("spawnPoint", &AxeController::spawnPoint)
      .Field("levelText", &AxeController::levelText)
      .Field("maxText", &AxeController::maxText)
      .Field("imageAxe", &AxeController::imageAxe)
      .Field("crossObject", &AxeController::crossObject)
      .Field("levels", &AxeController::levels)
      .Operation("LevelUp", &AxeController::LevelUp)
      .Operation("Toogle", &AxeController::Toogle);
}

TimedWeaponController::Volley AxeController::VolleyAt(int level) const {
  const LevelSettings& settings = levels[static_cast<std::size_t>(level)];
  return {settings.timeToSpawn, settings.axeCount, settings.delay};
}

void AxeController::SpawnOne(int level) {
  engine::GameObject& axe = engine::Instantiate(*axePrefab, spawnPoint->position(), spawnPoint->rotation());
  // A prefab without children is spawned as it is, since there is no child to turn. Only the first
  // child gets spawnRotation, so the root keeps the spawn point's rotation.
  if (axe.transform().childCount() > 0) {
    axe.transform().GetChild(0).SetLocalRotation(
        engine::Quaternion::Euler(levels[static_cast<std::size_t>(level)].spawnRotation));
  }
}

}  // namespace game
