/*
 * Gives the timed weapon base its numbers for a level and its single spawn step. VolleyAt packs
 * one entry of levels into a Volley, and SpawnOne places one copy of thunderPrefab with the
 * position and rotation of a randomly drawn spawn point.
 */
#include "_Scripts/ScatteredWeaponController.h"

#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/math/Random.h"

namespace game {

void ScatteredWeaponController::LevelSettings::Fields(engine::FieldList<LevelSettings>& list) {
  list.Add("objectName", &LevelSettings::objectName)
      .Add("timeToSpawn", &LevelSettings::timeToSpawn)
      .Add("thunderCount", &LevelSettings::thunderCount)
      .Add("delay", &LevelSettings::delay);
}

TimedWeaponController::Volley ScatteredWeaponController::VolleyAt(int level) const {
  // The index is used as given, so level must lie between 0 and LevelCount() - 1.
  const LevelSettings& settings = levels[static_cast<std::size_t>(level)];
  return {settings.timeToSpawn, settings.thunderCount, settings.delay};
}

void ScatteredWeaponController::SpawnOne(int /*level*/) {
  // An empty list spawns nothing but keeps the volley's waits, so the loop goes on unharmed.
  if (spawnPoints.empty()) {
    if (!noPointsLogged) {
      std::string message = typeName();
      message.append(": no spawn points are set; nothing is spawned.");
      engine::Debug::LogError(message);
    }
    noPointsLogged = true;
    return;
  }
  // The upper bound is exclusive: four points give a pick from 0 to 3.
  const int pick = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
  const engine::Ref<engine::Transform>& point = spawnPoints[static_cast<std::size_t>(pick)];
  engine::Instantiate(*thunderPrefab, point->position(), point->rotation());
}

}  // namespace game
