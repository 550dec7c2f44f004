/*
 * Switches four things together: the panel, the SDK's time scale, the player's controller and the
 * cursor. Escape reaches the switch through a check of the player's health, while the bound
 * operation calls it directly. Leaving for another scene restores the time scale first.
 */
#include "_Scripts/PauseGame.h"

#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/CursorControll.h"
#include "_Scripts/PlayerHP.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void PauseGame::Describe(engine::TypeBuilder<PauseGame>& type) {
  type.Field("pausePanel", &PauseGame::pausePanel)
      .Field("player", &PauseGame::player)
      .Operation("OpenClosePausePanel", &PauseGame::OpenClosePausePanel)
      .Operation("LoadScene", &PauseGame::LoadScene);
}

void PauseGame::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // On the death panel the pause would hand a dead player movement and time back.
  const PlayerController* controller = player.get();
  // A controller without a PlayerHP counts as alive, so Escape still goes on to the toggle.
  const PlayerHP* health = controller != nullptr ? controller->GetComponent<PlayerHP>() : nullptr;
  if (health != nullptr && health->isDead()) return;
  OpenClosePausePanel();
}

void PauseGame::OpenClosePausePanel() {
  // Both branches must set the same four things, or a closed panel would leave the player
  // disabled, the cursor shown or the time scale at 0.
  if (pausePanel->activeInHierarchy()) {
    VorlenSDK::Time()->SetScale(1.0f);
    pausePanel->SetActive(false);
    player->SetEnabled(true);
    CursorControll::Instance()->HideCursor();
  } else {
    pausePanel->SetActive(true);
    CursorControll::Instance()->ShowCursor();
    player->SetEnabled(false);
    VorlenSDK::Time()->SetScale(0.0f);
  }
}

void PauseGame::LoadScene(const std::string& sceneName) {
  // The panel stopped time; the next scene would otherwise start frozen.
  VorlenSDK::Time()->SetScale(1.0f);
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace game
