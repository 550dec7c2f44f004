#pragma once
// The cursor state last set through the device module.

#include "Runtime/Support/EngineTypes.h"

namespace brenwick5::VorlenGames::CoreModules {

struct CursorMasterEvent {
  constexpr CursorMasterEvent(bool cursorVisible, engine::CursorLockMode cursorLockMode)
      : cursorVisible(cursorVisible), cursorLockMode(cursorLockMode) {}

  bool cursorVisible;
  engine::CursorLockMode cursorLockMode;
};

}  // namespace brenwick5::VorlenGames::CoreModules
