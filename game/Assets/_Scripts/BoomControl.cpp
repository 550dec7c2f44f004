/*
 * Gives TimedWeaponController what it needs to launch boomerangs: VolleyAt reads the timing and
 * count from one row of levels, and SpawnOne creates one copy of the prefab. The level is used
 * directly as the row index, so it must stay below levels.size().
 */
#include "_Scripts/BoomControl.h"

#include "engine/core/ObjectApi.h"

namespace game {

void BoomControl::LevelSettings::Fields(engine::FieldList<LevelSettings>& list) {
  list.Add("objectName", &LevelSettings::objectName)
      .Add("timeToSpawn", &LevelSettings::timeToSpawn)
      .Add("knifeCount", &LevelSettings::knifeCount)
      .Add("delay", &LevelSettings::delay);
}

BoomControl::BoomControl() : TimedWeaponController({3, "Boom", false}) {}

void BoomControl::Describe(engine::TypeBuilder<BoomControl>& type) {
  type.Field("boomPrefab", &BoomControl::boomPrefab)
      .Field("spawnPoint", &BoomControl::spawnPoint)
      .Field("levelText", &BoomControl::levelText)
      .Field("maxText", &BoomControl::maxText)
      .Field("imageBoom", &BoomControl::imageBoom)
      .Field("crossObject", &BoomControl::crossObject)
      .Field("levels", &BoomControl::levels)
      .Operation("LevelUp", &BoomControl::LevelUp)
      .Operation("Toogle", &BoomControl::Toogle);
}

TimedWeaponController::Volley BoomControl::VolleyAt(int level) const {
  const LevelSettings& settings = levels[static_cast<std::size_t>(level)];
  return {settings.timeToSpawn, settings.knifeCount, settings.delay};
}

// The level plays no part here: it changes how many boomerangs come and when, through VolleyAt,
// while each one starts with the prefab's own settings.
void BoomControl::SpawnOne(int /*level*/) {
  engine::Instantiate(*boomPrefab, spawnPoint->position(), spawnPoint->rotation());
}

}  // namespace game
