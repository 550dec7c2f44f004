#include "_Scripts/GameTypes.h"

#include "_Scripts/CursorControll.h"
#include "_Scripts/PauseGame.h"
#include "_Scripts/PlayerControls/CameraController.h"
#include "_Scripts/PlayerControls/Joystick.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerControls/RunField.h"
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "_Scripts/Stopwatch.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
  [[maybe_unused]] engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<CursorControll>("CursorControll");
  registry.Register<PauseGame>("PauseGame");
  registry.Register<Stopwatch>("Stopwatch");
  registry.Register<PlayerController>("PlayerController");
  registry.Register<Joystick>("Joystick");
  registry.Register<RunField>("RunField");
  registry.Register<TouchField>("TouchField");
  registry.Register<CameraController>("CameraController");
  registry.Register<ThirdPersonCameraController>("ThirdPersonCameraController");
}

}  // namespace game
