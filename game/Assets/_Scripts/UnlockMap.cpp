/*
 * Drives a map button from the stored unlock flag, which is read afresh at each tap, so a map just
 * unlocked loads without any refresh. A tap on a locked map passes this object to the unlock
 * window, which calls back into RewardADS; the finished-video event then writes the flag. Start
 * registers two listeners that OnDestroy takes back.
 */
#include "_Scripts/UnlockMap.h"

#include "_Scripts/AsyncLevelLoader.h"
#include "_Scripts/UnlockWindowManager.h"
#include "engine/core/Application.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"

namespace game {

void UnlockMap::Describe(engine::TypeBuilder<UnlockMap>& type) {
  type.Field("lockObject", &UnlockMap::lockObject)
      .Field("levelButton", &UnlockMap::levelButton)
      .Field("levelSceneName", &UnlockMap::levelSceneName)
      .Field("levelIndex", &UnlockMap::levelIndex)
      .Field("asyncLoader", &UnlockMap::asyncLoader)
      .Field("levelUI", &UnlockMap::levelUI)
      .Field("unlockManager", &UnlockMap::unlockManager)
      .Operation("RewardADS", &UnlockMap::RewardADS);
}

void UnlockMap::Start() {
  lockObject->SetActive(!Unlocked());
  clickListener = levelButton->onClick().AddListener([this] { OnLevelButtonClick(); });
  isLoading = false;
  engine::IAdvertising& ads = engine::Services::Advertising();
  rewardToken = ads.events().rewardedVideoFinished.Add([this] { OnRewardedVideoFinished(); });
  listening = true;
  ads.Cache(engine::AdType::RewardedVideo);
}

void UnlockMap::OnDestroy() {
  // The flag covers destruction before Start ran, when there is no valid token to remove.
  if (listening) engine::Services::Advertising().events().rewardedVideoFinished.Remove(rewardToken);
  listening = false;
  // The button may already be gone, hence the null check.
  if (engine::Button* button = levelButton.get()) button->onClick().RemoveListener(clickListener);
}

void UnlockMap::OnLevelButtonClick() {
  if (isLoading) {
    levelButton->SetInteractable(false);
  } else if (Unlocked()) {
    LoadLevel();
  } else {
    unlockManager->ShowUnlockWindow(*this);
  }
}

void UnlockMap::LoadLevel() {
  // Nothing here clears this after a load begins; only Start resets it.
  isLoading = true;
  levelButton->SetInteractable(false);
  if (engine::GameObject* ui = levelUI.get()) ui->SetActive(false);
  asyncLoader->StartLevelLoading(levelSceneName);
}

// Without a loaded video the request stays open: the next video that finishes unlocks the map.
void UnlockMap::RewardADS() {
  // Set before the show call, so a video finishing at any point after it finds the request open.
  waitingForReward = true;
  engine::Services::Advertising().ShowOrCache(engine::AdType::RewardedVideo);
}

void UnlockMap::OnRewardedVideoFinished() {
  // The event reaches every subscribed map, so those that asked for nothing must ignore it.
  if (!waitingForReward) return;
  waitingForReward = false;
  engine::PreferenceStore::SetInt(Key(), 1);
  engine::PreferenceStore::Save();
  lockObject->SetActive(false);
}

std::string UnlockMap::Key() const {
  // Index 3 gives "Level_Unlocked_3"; changing the prefix or a map's index loses its saved unlock.
  std::string key(UNLOCK_KEY);
  key.append(std::to_string(levelIndex));
  return key;
}

bool UnlockMap::Unlocked() const { return engine::PreferenceStore::GetInt(Key(), 0) == 1; }

}  // namespace game
