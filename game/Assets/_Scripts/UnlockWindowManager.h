#pragma once
// The menu's unlock window: opened for one map, its confirmation asks that map for the unlock
// video; closing it forgets the map.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace game {

class UnlockMap;

class UnlockWindowManager : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<UnlockWindowManager>& type);

  void Start() override;
  void OnDestroy() override;

  void ShowUnlockWindow(UnlockMap& level);

 private:
  void OnYesClicked();
  void CloseWindow();

  engine::Ref<engine::GameObject> unlockWindow;
  engine::Ref<engine::Button> yesButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<UnlockMap> currentLevel;
  engine::ListenerId yesListener;
  engine::ListenerId noListener;
};

}  // namespace game
