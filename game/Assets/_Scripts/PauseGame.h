#pragma once
// The pause panel: Escape opens and closes it, and time stands still through the SDK while it
// is open. It also leaves the map for a scene named by its buttons.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PlayerController;

class PauseGame : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PauseGame>& type);

  void Update() override;

  // Open or closed is read from the panel's own activity each time, never kept here.
  void OpenClosePausePanel();
  void LoadScene(const std::string& sceneName);

  engine::Ref<engine::GameObject> pausePanel;
  // Switched off while the panel is open.
  engine::Ref<PlayerController> player;
};

}  // namespace game
