/*
 * Runs a timed freeze over the monsters held by the spawn system. Freeze only sets the state and
 * the icons; Update then counts down, reapplies the freeze each frame and lifts it once at the
 * end. Without a spawn system the icon and bar still run, but no monster is touched.
 */
#include "_Scripts/MonsterFreezeControl.h"

#include "_Scripts/MonstersSpawnSystem.h"
#include "engine/console/Debug.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"

namespace game {

engine::Ref<MonsterFreezeControl> MonsterFreezeControl::instance;

void MonsterFreezeControl::Describe(engine::TypeBuilder<MonsterFreezeControl>& type) {
  type.Field("freezeImage", &MonsterFreezeControl::freezeImage)
      .Field("timeImage", &MonsterFreezeControl::timeImage)
      .Field("freezeTime", &MonsterFreezeControl::freezeTime)
      .Operation("Freeze", &MonsterFreezeControl::Freeze);
}

void MonsterFreezeControl::Awake() {
  if (instance && instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void MonsterFreezeControl::Start() {
  freezeImage->SetColor(engine::Color::white());
  timeImage->SetFillAmount(0.0f);
  spawnSystem = engine::FindObjectOfType<MonstersSpawnSystem>();
  if (!spawnSystem) engine::Debug::LogError("MonsterFreezeControl: no MonstersSpawnSystem in the scene; nothing is frozen.");
}

// Calling it during a freeze refills the time instead of adding to it: with 10 s set and 4 s left,
// 10 s remain, not 14.
void MonsterFreezeControl::Freeze() {
  isFreezing = true;
  currentTime = freezeTime;
  freezeImage->SetColor(engine::Color::blue());
  timeImage->SetFillAmount(1.0f);
}

void MonsterFreezeControl::Update() {
  if (!isFreezing) return;
  MonstersSpawnSystem* spawner = spawnSystem.get();
  if (currentTime > 0.0f) {
    currentTime -= engine::Time::deltaTime();
    // With 4 of 10 seconds left the bar shows 0.4. A freezeTime of 0 does not reach this division,
    // because the time left is then not above 0.
    timeImage->SetFillAmount(currentTime / freezeTime);
    // Every frame, so monsters spawned during the freeze are caught too.
    if (spawner != nullptr) spawner->SetMonstersFreeze(true);
    return;
  }
  // Reached in the first frame that finds no time left, one frame after the countdown ran out.
  // Clearing the flag makes the thaw below happen once per freeze.
  isFreezing = false;
  freezeImage->SetColor(engine::Color::white());
  timeImage->SetFillAmount(0.0f);
  if (spawner != nullptr) spawner->SetMonstersFreeze(false);
}

}  // namespace game
