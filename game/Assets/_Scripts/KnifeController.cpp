/*
 * Adds aiming and sound to the timed weapon. SpawnOne first refreshes the spawn point from the
 * active camera, then creates the knife there and plays the sound, so a volley spread over time
 * follows the player's view. VolleyAt takes the timing from the row of levels at the given index.
 */
#include "_Scripts/KnifeController.h"

#include "engine/core/ObjectApi.h"

namespace game {

void KnifeController::LevelSettings::Fields(engine::FieldList<LevelSettings>& list) {
  list.Add("objectName", &LevelSettings::objectName)
      .Add("timeToSpawn", &LevelSettings::timeToSpawn)
      .Add("knifeCount", &LevelSettings::knifeCount)
      .Add("delay", &LevelSettings::delay);
}

KnifeController::KnifeController() : TimedWeaponController({1, {}, true}) {}

void KnifeController::Describe(engine::TypeBuilder<KnifeController>& type) {
  type.Field("knifePrefab", &KnifeController::knifePrefab)
      .Field("spawnPoint", &KnifeController::spawnPoint)
      .Field("audioSource", &KnifeController::audioSource)
      .Field("levelText", &KnifeController::levelText)
      .Field("maxText", &KnifeController::maxText)
      .Field("firstPersonCamera", &KnifeController::firstPersonCamera)
      .Field("thirdPersonCamera", &KnifeController::thirdPersonCamera)
      .Field("verticalOffset", &KnifeController::verticalOffset)
      .Field("playerController", &KnifeController::playerController)
      .Field("levels", &KnifeController::levels)
      .Field("crossObject", &KnifeController::crossObject)
      .Operation("LevelUp", &KnifeController::LevelUp)
      .Operation("Toogle", &KnifeController::Toogle);
}

// The spawn point is aimed before the base class starts, so it is already in place for whatever
// the base does.
void KnifeController::Start() {
  UpdateSpawnPoint();
  TimedWeaponController::Start();
}

TimedWeaponController::Volley KnifeController::VolleyAt(int level) const {
  const LevelSettings& settings = levels[static_cast<std::size_t>(level)];
  return {settings.timeToSpawn, settings.knifeCount, settings.delay};
}

void KnifeController::SpawnOne(int /*level*/) {
  UpdateSpawnPoint();
  engine::Instantiate(*knifePrefab, spawnPoint->position(), spawnPoint->rotation());
  audioSource->Play();
}

void KnifeController::UpdateSpawnPoint() {
  // In third person only the rotation is copied and the spawn point keeps its position. Without a
  // playerController the first-person branch applies.
  if (playerController && playerController->isThirdPerson) {
    if (thirdPersonCamera) spawnPoint->SetRotation(thirdPersonCamera->transform().rotation());
    return;
  }
  // Without a camera the spawn point keeps its last pose.
  if (!firstPersonCamera) return;
  const engine::Transform& camera = firstPersonCamera->transform();
  // The offset runs along the camera's own up axis: a level camera at height 2 with an offset of
  // 0.5 puts the point at 1.5, and a tilted camera tilts the offset with it.
  spawnPoint->SetPosition(camera.position() - camera.up() * verticalOffset);
  spawnPoint->SetRotation(camera.rotation());
}

}  // namespace game
