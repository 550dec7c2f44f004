#pragma once
// The ads module for hosted platforms, where the page or store that hosts the game shows the
// advertisements. It carries every flow that does not depend on the host: banner calls,
// interstitials with a 60-second cooldown, an interstitial announced by the overlay's countdown,
// rewarded videos (the rewards template's action for a tag, or the caller's own), the records
// on which the pause template pauses around each advertisement, and the host's answers, which
// come back as AdsPlatformEvent records through the host-page bridge.
//
// Interstitial: the caller's close callback waits on a stack; the overlay's loading report has
// the host show it; the host's Close (which starts the cooldown) or Error runs every waiting
// callback once, the latest first. Rewarded: only the latest request is kept; the host's Success
// gives the reward once, and Close or Error ends the request, running its close callback once.
// An Error gives no reward. A repeated answer finds nothing left to run.
//
// The cooldown compares local wall-clock times: ready when no interstitial or preroll has ended
// yet, or more than 60 seconds (strictly) have passed since the last one ended.
//
// Inside the engine's editor no hook is called: nothing is visible, interstitials are always
// ready, the ad blocker follows the runtime setting EditorAdblockDetected and the overlay's
// editor popups answer as the host would.
//
// Built in two phases, since the preroll check asks the host: the final subclass's constructor
// calls Construct once its hooks are in place. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "Runtime/Support/LocalDateTime.h"
#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::CommonModules {

class AdsWrapper : public Interfaces::IAds,
                   public CoreInterfaces::ISubscriber<CoreModules::AdsPlatformEvent>,
                   public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent> {
 public:
  static constexpr double interstitialCooldownSeconds = 60.0;

  ~AdsWrapper() override;
  AdsWrapper(const AdsWrapper&) = delete;
  AdsWrapper& operator=(const AdsWrapper&) = delete;

  // Do nothing.
  void EnableNoAds() final;
  void DisableNoAds() final;
  void InvokeBanner() final;
  // Only logs.
  void RefreshBanner() final;
  void DisableBanner() final;
  std::optional<Support::LocalDateTime> GetLastInterstitialClose() final;
  // Within the cooldown onAnyClose runs at once; while the host shows an interstitial it is
  // dropped with a warning. A countdown on screen is interrupted first.
  void InvokeInterstitial(std::function<void()> onAnyClose) final;
  // The same; the flag only shows in the log line.
  void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) final;
  // Refused with a warning while any advertisement or countdown is on screen.
  void InvokeCountdown(int warningSeconds, int pauseSeconds, std::function<void()> onAnyClose,
                       std::function<void()> beforePause, std::function<void()> afterPause) final;
  std::optional<Support::LocalDateTime> GetLastRewardedClose() final;
  std::optional<Support::LocalDateTime> GetLastRewardedClose(const std::string& rewardTag) final;
  // The reward is the rewards template's action for the tag; a tag that the template lacks is
  // logged as an error and the close callback still runs. Rewarded videos are always ready, so
  // onNotReady never runs.
  void InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady,
                      std::function<void()> onAnyClose) final;
  void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                      std::function<void()> onAnyClose, const std::string& rewardTag) final;
  // With no close callback.
  void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                      const std::string& rewardTag);

  bool IsAdblockDetected() const final;
  bool IsNoAdsActive() const final { return false; }
  bool IsPreloaderVisible() const final { return false; }
  bool IsBannerReady() const final { return true; }
  bool IsBannerVisible() const final;
  bool IsInterstitialReady() const final;
  bool IsInterstitialVisible() const final;
  bool IsCountdownVisible() const final { return countdownVisible; }
  bool IsRewardedReady() const final { return true; }
  bool IsRewardedVisible() const final;

  // The host's (or the editor popups') answers.
  void OnEvent(CoreModules::AdsPlatformEvent eventToHandle) override;
  // The overlay's reports: loading (now the host is asked to show) and the countdown's phases.
  void OnEvent(CoreModules::OverlayMasterEvent eventToHandle) override;

 protected:
  AdsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
             std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
             std::shared_ptr<Interfaces::IRewardsTemplate> rewardsTemplate,
             std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings);

  // Starts the preroll check, whose first step asks the host at once. Once, from the final
  // subclass's constructor.
  void Construct();

  // Questions answered at once, and commands; the show commands are answered later through the
  // bridge: interstitial "Begin", then "Close" or "Error"; rewarded "Begin", "Success", "Close"
  // or "Error".
  virtual bool IsAdblockDetectedExtern() const = 0;
  virtual bool IsBannerVisibleExtern() const = 0;
  virtual void InvokeBannerExtern() = 0;
  virtual void DisableBannerExtern() = 0;
  // Also asked once per frame while a preroll lasts.
  virtual bool IsInterstitialVisibleExtern() const = 0;
  virtual void InvokeInterstitialExtern() = 0;
  virtual bool IsRewardedVisibleExtern() const = 0;
  virtual void InvokeRewardedExtern() = 0;

  // The device's local wall-clock time now.
  virtual Support::LocalDateTime LocalNow() const;

 private:
  bool IsAdblockDetectedByPlatform() const;
  bool IsBannerVisibleByPlatform() const;
  void InvokeBannerByPlatform();
  void DisableBannerByPlatform();
  bool IsInterstitialVisibleByPlatform() const;
  void InvokeInterstitialByPlatform();
  bool IsRewardedVisibleByPlatform() const;
  void InvokeRewardedByPlatform();
  void InterruptCountdown();
  void RunRewardedFlow(std::function<void()> onSuccess, std::function<void()> onAnyClose,
                       const std::string& rewardTag);
  void EmptyCloseStack();
  engine::Routine PrerollHandler();

  void Log(std::string message);
  void LogWarning(std::string message);
  void LogError(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  std::shared_ptr<Interfaces::IRewardsTemplate> rewardsTemplate;
  std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings;
  // The latest rewarded request, until its Close or Error.
  std::string rewardTag;
  std::function<void()> rewardedSuccess;
  std::function<void()> rewardedClose;
  std::optional<Support::LocalDateTime> lastRewardedClose;
  std::map<std::string, Support::LocalDateTime, std::less<>> lastRewardedCloseByTag;
  // Callbacks waiting for the end of the current interstitial; the last pushed runs first.
  std::vector<std::function<void()>> interstitialCloseStack;
  std::function<void()> countdownBeforePause;
  std::function<void()> countdownAfterPause;
  std::optional<Support::LocalDateTime> lastInterstitialClose;
  bool countdownVisible = false;
  CoreInterfaces::RoutineHandle prerollRoutine;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<AdsWrapper>) {
  return "brenwick5.VorlenGames.CommonModules.AdsWrapper";
}

}  // namespace brenwick5::VorlenGames::CommonModules
