/*
 * Keeps one component reachable through a static reference and switches the cursor's visibility
 * and lock state together. Awake has to run before Instance() returns this scene's copy.
 */
#include "_Scripts/CursorControll.h"

#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectApi.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

engine::Ref<CursorControll> CursorControll::instance;

void CursorControll::Describe(engine::TypeBuilder<CursorControll>& type) {
  type.Operation("ShowCursor", &CursorControll::ShowCursor).Operation("HideCursor", &CursorControll::HideCursor);
}

void CursorControll::Awake() {
  // A second copy removes its whole object and returns before the assignment, so the first one
  // stays the instance.
  if (instance && instance != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void CursorControll::ShowCursor() {
  if (VorlenSDK::Device()->IsMobile()) return;
  engine::Cursor::SetVisible(true);
  engine::Cursor::SetLockState(engine::CursorLockMode::None);
}

void CursorControll::HideCursor() {
  // A phone has no cursor to hide; it stays visible and free there.
  const bool isMobile = VorlenSDK::Device()->IsMobile();
  engine::Cursor::SetVisible(isMobile);
  engine::Cursor::SetLockState(isMobile ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
}

}  // namespace game
