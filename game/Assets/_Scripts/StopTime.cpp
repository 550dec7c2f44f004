/*
 * Holds the run at its start until the player answers the offer, then releases it through ADS or
 * No. Start sets the time scale to 0, disables pause and shows the panel; both exits reverse that.
 * RewardHP grants nothing itself: it sets waitingForReward, and OnRewardedVideoFinished calls ADS
 * once the video ends.
 */
#include "_Scripts/StopTime.h"

#include "Runtime/Master/VorlenSDK.h"
#include "_Scripts/CursorControll.h"
#include "_Scripts/PauseGame.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/WeaponControl.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void StopTime::Describe(engine::TypeBuilder<StopTime>& type) {
  type.Field("pause", &StopTime::pause)
      .Field("panelStartADS", &StopTime::panelStartADS)
      .Field("weaponControl", &StopTime::weaponControl)
      .Field("player", &StopTime::player)
      .Operation("RewardHP", &StopTime::RewardHP)
      .Operation("No", &StopTime::No)
      .Operation("ADS", &StopTime::ADS);
}

void StopTime::Start() {
  engine::IAdvertising& ads = engine::Services::Advertising();
  rewardToken = ads.events().rewardedVideoFinished.Add([this] { OnRewardedVideoFinished(); });
  listening = true;
  // Requested right away, so a video has time to load while the player reads the panel.
  ads.Cache(engine::AdType::RewardedVideo);
  VorlenSDK::Time()->SetScale(0.0f);
  pause->SetEnabled(false);
  CursorControll::Instance()->ShowCursor();
  panelStartADS->SetActive(true);
}

void StopTime::OnDestroy() {
  if (listening) engine::Services::Advertising().events().rewardedVideoFinished.Remove(rewardToken);
  listening = false;
}

void StopTime::RewardHP() {
  // Set before the call, so a finish reported from within it would still count.
  waitingForReward = true;
  engine::Services::Advertising().ShowOrCache(engine::AdType::RewardedVideo);
}

void StopTime::OnRewardedVideoFinished() {
  // A finish that RewardHP did not ask for is ignored, and clearing the flag lets one request
  // grant one pick.
  if (!waitingForReward) return;
  waitingForReward = false;
  ADS();
}

void StopTime::ADS() {
  pause->SetEnabled(true);
  VorlenSDK::Time()->SetScale(1.0f);
  panelStartADS->SetActive(false);
  player->SetEnabled(true);
  CursorControll::Instance()->HideCursor();
  // Comes last, so whatever the panel does to time or the cursor is not overwritten by the lines
  // above.
  weaponControl->OpenPanelLevelUP();
}

void StopTime::No() {
  pause->SetEnabled(true);
  VorlenSDK::Time()->SetScale(1.0f);
  player->SetEnabled(true);
  panelStartADS->SetActive(false);
  CursorControll::Instance()->HideCursor();
}

}  // namespace game
