/*
 * Keeps the map the window was opened for in currentLevel, from ShowUnlockWindow until the "no"
 * button clears it. The "yes" button hides the window and passes the request to that map, which
 * does the unlocking itself.
 */
#include "_Scripts/UnlockWindowManager.h"

#include "_Scripts/UnlockMap.h"

namespace game {

void UnlockWindowManager::Describe(engine::TypeBuilder<UnlockWindowManager>& type) {
  type.Field("unlockWindow", &UnlockWindowManager::unlockWindow)
      .Field("yesButton", &UnlockWindowManager::yesButton)
      .Field("noButton", &UnlockWindowManager::noButton);
}

void UnlockWindowManager::Start() {
  unlockWindow->SetActive(false);
  noListener = noButton->onClick().AddListener([this] { CloseWindow(); });
  yesListener = yesButton->onClick().AddListener([this] { OnYesClicked(); });
}

// The buttons may outlive the window's manager; their listeners must not.
void UnlockWindowManager::OnDestroy() {
  if (engine::Button* no = noButton.get()) no->onClick().RemoveListener(noListener);
  if (engine::Button* yes = yesButton.get()) yes->onClick().RemoveListener(yesListener);
}

void UnlockWindowManager::ShowUnlockWindow(UnlockMap& level) {
  // Opening the window for another map replaces the earlier choice, so one window serves every
  // button.
  currentLevel = &level;
  unlockWindow->SetActive(true);
}

// The map stays chosen: a second confirmation asks it again.
void UnlockWindowManager::OnYesClicked() {
  unlockWindow->SetActive(false);
  // The reference may be empty by now, in which case the click just closes the window.
  if (UnlockMap* level = currentLevel.get()) level->RewardADS();
}

void UnlockWindowManager::CloseWindow() {
  unlockWindow->SetActive(false);
  currentLevel = nullptr;
}

}  // namespace game
