/*
 * Stops the SDK's time when an interstitial is shown and starts it again when it closes. Start
 * subscribes both handlers and keeps their tokens, which OnDestroy needs to remove them.
 * ShowADSLevelUPGO only asks for the ad and leaves time to the handlers.
 */
#include "_Scripts/ShowADSLevelUP.h"

#include "Runtime/Master/VorlenSDK.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"

namespace game {

using brenwick5::VorlenGames::VorlenSDK;

void ShowADSLevelUP::Describe(engine::TypeBuilder<ShowADSLevelUP>& type) {
  type.Operation("ShowADSLevelUPGO", &ShowADSLevelUP::ShowADSLevelUPGO);
}

void ShowADSLevelUP::Start() {
  engine::AdEvents& events = engine::Services::Advertising().events();
  shownToken = events.interstitialShown.Add([this] { OnInterstitialShown(); });
  closedToken = events.interstitialClosed.Add([this] { OnInterstitialClosed(); });
  listening = true;
}

void ShowADSLevelUP::OnDestroy() {
  // Without a Start there are no valid tokens to remove.
  if (!listening) return;
  engine::AdEvents& events = engine::Services::Advertising().events();
  // The handlers capture this, so they must not outlive the component.
  events.interstitialShown.Remove(shownToken);
  events.interstitialClosed.Remove(closedToken);
  listening = false;
}

void ShowADSLevelUP::ShowADSLevelUPGO() {
  engine::IAdvertising& ads = engine::Services::Advertising();
  if (ads.IsLoaded(engine::AdType::Interstitial)) ads.Show(engine::AdType::Interstitial);
}

void ShowADSLevelUP::OnInterstitialShown() { VorlenSDK::Time()->SetScale(0.0f); }

// Sets the scale to 1, whatever it was before the ad.
void ShowADSLevelUP::OnInterstitialClosed() { VorlenSDK::Time()->SetScale(1.0f); }

}  // namespace game
