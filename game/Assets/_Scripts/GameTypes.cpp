#include "_Scripts/GameTypes.h"

#include "_Scripts/AddHP.h"
#include "_Scripts/AiSystems.h"
#include "_Scripts/CursorControll.h"
#include "_Scripts/GetCurrentKill.h"
#include "_Scripts/LeaderControl.h"
#include "_Scripts/LeaderboardManager.h"
#include "_Scripts/MonsterFreezeControl.h"
#include "_Scripts/MonstersSpawnSystem.h"
#include "_Scripts/PauseGame.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/PlayerLevel.h"
#include "_Scripts/PlayerControls/CameraController.h"
#include "_Scripts/PlayerControls/Joystick.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerControls/RunField.h"
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "_Scripts/Stopwatch.h"
#include "_Scripts/TerrainGenerator.h"
#include "_Scripts/TimeFreeze.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<CursorControll>("CursorControll");
  registry.Register<AiSystems>("AiSystems");
  registry.Register<LeaderControl>("LeaderControl");
  registry.Register<GetCurrentKill>("GetCurrentKill");
  registry.Register<LeaderboardManager>("LeaderboardManager");
  registry.Register<MonstersSpawnSystem>("MonstersSpawnSystem");
  registry.Register<TerrainGenerator>("TerrainGenerator");
  registry.Register<MonsterFreezeControl>("MonsterFreezeControl");
  registry.Register<TimeFreeze>("TimeFreeze");
  registry.Register<PauseGame>("PauseGame");
  registry.Register<PlayerHP>("PlayerHP");
  registry.Register<PlayerLevel>("PlayerLevel");
  registry.Register<AddHP>("AddHP");
  registry.Register<Stopwatch>("Stopwatch");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<Joystick>("Joystick");
  registry.Register<RunField>("RunField");
  registry.Register<TouchField>("TouchField");
  registry.Register<CameraController>("CameraController");
  registry.Register<ThirdPersonCameraController>("ThirdPersonCameraController");
}

}  // namespace game
