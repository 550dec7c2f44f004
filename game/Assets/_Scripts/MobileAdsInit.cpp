/*
 * Starts the ad network and moves on to the menu by whichever of three routes comes first: the
 * network's report, an exception from its start, or the time-out. All three end in LoadMenu, where
 * menuRequested lets only the first one load the scene.
 */
#include "_Scripts/MobileAdsInit.h"

#include <exception>

#include "engine/console/Debug.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/services/IAdvertising.h"
#include "engine/services/Services.h"
#include "engine/text/Format.h"

namespace game {

void MobileAdsInit::Describe(engine::TypeBuilder<MobileAdsInit>& type) {
  type.Field("appKeyAndroid", &MobileAdsInit::appKeyAndroid)
      .Field("appKeyIOS", &MobileAdsInit::appKeyIOS)
      .Field("initializationTimeoutSeconds", &MobileAdsInit::initializationTimeoutSeconds);
}

void MobileAdsInit::Start() {
  engine::Application::SetTargetFrameRate(120);
  engine::IAdvertising& ads = engine::Services::Advertising();
  // Subscribed before Initialize, so a report raised during that call is not missed.
  initializedToken = ads.events().initialized.Add([this] { OnInitializationFinished(); });
  listening = true;
  try {
    ads.Initialize(appKeyAndroid, engine::AdType::Interstitial | engine::AdType::RewardedVideo);
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string("The ad network did not start (") + error.what() +
                              "); the menu is loaded without ads.");
    LoadMenu();
    // The time-out is not started, as the menu is already requested.
    return;
  }
  StartCoroutine(WaitForInitialization());
}

void MobileAdsInit::OnDestroy() {
  // The handler captures this component, so it must not outlive it. The flag skips the removal
  // when Start never subscribed.
  if (listening) engine::Services::Advertising().events().initialized.Remove(initializedToken);
  listening = false;
}

void MobileAdsInit::OnInitializationFinished() {
  engine::IAdvertising& ads = engine::Services::Advertising();
  // Ads are requested even when the report comes after the time-out, as long as this component
  // still exists.
  ads.Cache(engine::AdType::Interstitial);
  ads.Cache(engine::AdType::RewardedVideo);
  LoadMenu();
}

engine::Routine MobileAdsInit::WaitForInitialization() {
  // Real time, so a changed or zero time scale does not stretch the wait.
  co_await engine::WaitForSecondsRealtime{initializationTimeoutSeconds};
  if (menuRequested) co_return;
  engine::Debug::LogWarning(engine::Format("The ad network did not report its initialisation within {0} s; the menu "
                                           "is loaded without ads.",
                                           initializationTimeoutSeconds));
  LoadMenu();
}

// A report that comes after the time-out finds the menu already on its way.
void MobileAdsInit::LoadMenu() {
  if (menuRequested) return;
  menuRequested = true;
  engine::SceneManager::LoadSceneAsync("Menu")->SetAllowSceneActivation(true);
}

}  // namespace game
