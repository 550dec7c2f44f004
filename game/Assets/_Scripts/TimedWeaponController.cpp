/*
 * Runs a weapon's firing as one coroutine whose handle, level and switch are shared by all the
 * methods here. Start launches it for an owned weapon, while an unowned one gets it from its first
 * level-up or a later toggle. Update turns key presses into level-ups and toggles, and both stop
 * the running routine before starting another, so volleys don't overlap.
 */
#include "_Scripts/TimedWeaponController.h"

#include <string>

#include "engine/console/Debug.h"
#include "engine/core/Input.h"
#include "engine/text/Format.h"

namespace game {

void TimedWeaponController::Start() {
  if (LevelCount() == 0) {
    std::string message = typeName();
    message.append(": the level table is empty; the weapon is skipped.");
    engine::Debug::LogError(message);
  }
  UpdateLevelText();
  if (traits_.ownedAtStart) {
    StartSpawning();
    maxText->gameObject().SetActive(false);
    CheckMaxLevel();
  } else {
    HideIcon();
    maxText->gameObject().SetActive(false);
  }
  crossObject->SetActive(false);
}

void TimedWeaponController::Update() {
  if (!traits_.ownedAtStart && engine::Input::GetKeyDown(engine::KeyCode::K)) LevelUp();
  // The digit is an offset from Digit0, so 4 gives Digit4; this relies on the digit key codes
  // being consecutive.
  const auto toggleKey =
      static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Digit0) + traits_.toggleDigit);
  if (!engine::Input::GetKeyDown(toggleKey)) return;
  if (traits_.ownedAtStart) {
    ToggleShootingPermission();
  } else if (currentLevel >= 1) {
    std::string line = "Toggle ";
    line.append(traits_.toggleWord).append(" Shooting: Level {0}");
    engine::Debug::Log(engine::Format(line, currentLevel));
    ToggleShootingPermission();
  }
}

void TimedWeaponController::LevelUp() {
  // The cast comes before the subtraction: an empty table gives -1 and returns here, where an
  // unsigned 0 - 1 would wrap to a huge value.
  if (currentLevel >= static_cast<int>(LevelCount()) - 1) return;
  ++currentLevel;
  UpdateLevelText();
  if (traits_.ownedAtStart) {
    RestartSpawning();
  } else {
    ShowIcon();
    // While switched off there is no routine to restart; the toggle starts one later at the new
    // level.
    if (canShoot) RestartSpawning();
  }
  CheckMaxLevel();
}

bool TimedWeaponController::ToggleShootingPermission() {
  canShoot = !canShoot;
  if (spawnRoutine) {
    StopCoroutine(spawnRoutine);
    spawnRoutine = {};
  }
  if (canShoot && (traits_.ownedAtStart || currentLevel > 0)) StartSpawning();
  // Shown exactly while switched off: an unowned weapon switched off and on again fires
  // without a cross once it is raised.
  crossObject->SetActive(!canShoot);
  return true;
}

void TimedWeaponController::Toogle() { ToggleShootingPermission(); }

void TimedWeaponController::UpdateLevelText() {
  // An owned weapon counts from 0 but shows from 1; an unowned one shows 0 until it is raised.
  levelText->SetText(engine::Format("{0}", traits_.ownedAtStart ? currentLevel + 1 : currentLevel));
}

void TimedWeaponController::CheckMaxLevel() {
  // With five levels the label appears at currentLevel 4.
  if (static_cast<int>(LevelCount()) == currentLevel + 1) maxText->gameObject().SetActive(true);
}

void TimedWeaponController::StartSpawning() {
  if (canShoot) spawnRoutine = StartCoroutine(SpawnKnivesLoop());
}

void TimedWeaponController::RestartSpawning() {
  // The stale handle is kept: stopping it again later is harmless.
  if (spawnRoutine) StopCoroutine(spawnRoutine);
  StartSpawning();
}

bool TimedWeaponController::Fires() const {
  // The upper bound keeps VolleyAt from being asked for a level outside the table, including level
  // 0 of an empty one.
  return canShoot && (traits_.ownedAtStart || currentLevel != 0) && currentLevel < static_cast<int>(LevelCount());
}

engine::Routine TimedWeaponController::SpawnKnivesLoop() {
  for (;;) {
    if (!Fires()) {
      // Yielding a frame is essential: without it this endless loop would never return control to
      // the engine.
      co_await engine::NextFrame{};
      continue;
    }
    co_await engine::WaitForSeconds{VolleyAt(currentLevel).timeToSpawn};
    // Fires is checked again after each wait. The delay also follows the last object, so count 3
    // and delay 0.2 add 0.6 seconds to the interval before the next volley.
    for (int i = 0; Fires() && i < VolleyAt(currentLevel).count; ++i) {
      SpawnOne(currentLevel);
      co_await engine::WaitForSeconds{VolleyAt(currentLevel).delay};
    }
  }
}

}  // namespace game
