/*
 * Declares an ads module whose queries are constants and whose requests share just one piece of
 * state, the event aggregator used for logging. Because the queries do not depend on earlier
 * requests, calls may come in any order and never change a later answer. Code written against the
 * interface therefore takes its "no ad" path both when it asks first and when it requests straight
 * away.
 */
#pragma once
// The ads module where the platform has none: nothing is ever ready or shown. Every request logs
// and ends at once through the caller's close or not-ready callback; success and the countdown's
// steps are never called.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Ads/IAds.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyAds final : public Interfaces::IAds {
 public:
  // Throws ArgumentNullException for a null aggregator, so an object that exists can publish
  // without checking again.
  explicit DecoyAds(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  bool IsAdblockDetected() const override { return false; }
  bool IsNoAdsActive() const override { return false; }
  bool IsPreloaderVisible() const override { return false; }
  bool IsBannerReady() const override { return false; }
  bool IsBannerVisible() const override { return false; }
  bool IsInterstitialReady() const override { return false; }
  bool IsInterstitialVisible() const override { return false; }
  bool IsCountdownVisible() const override { return false; }
  bool IsRewardedReady() const override { return false; }
  bool IsRewardedVisible() const override { return false; }

  void EnableNoAds() override;
  void DisableNoAds() override;
  void InvokeBanner() override;
  void RefreshBanner() override;
  void DisableBanner() override;
  // Stays empty even after InvokeInterstitial has called its close callback, since no time is
  // recorded. Test the optional before reading it.
  std::optional<Support::LocalDateTime> GetLastInterstitialClose() override { return std::nullopt; }
  void InvokeInterstitial(std::function<void()> onAnyClose) override;
  void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) override;
  // Neither number of seconds is waited for: onAnyClose runs before the call returns, and the two
  // step callbacks are discarded.
  void InvokeCountdown(int warningSeconds, int pauseSeconds, std::function<void()> onAnyClose,
                       std::function<void()> afterWarning, std::function<void()> afterPause) override;
  std::optional<Support::LocalDateTime> GetLastRewardedClose() override { return std::nullopt; }
  std::optional<Support::LocalDateTime> GetLastRewardedClose(const std::string&) override { return std::nullopt; }
  void InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady,
                      std::function<void()> onAnyClose) override;
  // Argument types and count pick the overload. A string does not convert to a callback or the
  // reverse, so (tag, callback, callback) and (callback, callback, tag) cannot be confused.
  void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                      std::function<void()> onAnyClose, const std::string& rewardTag) override;
  // The same two requests without the close callback.
  void InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady);
  void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                      const std::string& rewardTag);

 private:
  void Log(std::string message);

  // Shared ownership keeps the aggregator alive for as long as this module is.
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

// Must stay in the class's namespace to be found by an unqualified call.
constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyAds>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyAds";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
