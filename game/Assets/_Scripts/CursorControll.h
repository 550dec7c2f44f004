#pragma once
// The scene's single owner of the mouse cursor: frees it for panels and locks it for play, and
// leaves it alone on a mobile device.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class CursorControll : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CursorControll>& type);

  // The scene's instance. Never cleared: once its scene is gone it reads as absent, and the
  // first copy in the next scene takes over.
  static engine::Ref<CursorControll> Instance() { return instance; }

  void Awake() override;

  void ShowCursor();
  void HideCursor();

 private:
  static engine::Ref<CursorControll> instance;
};

}  // namespace game
