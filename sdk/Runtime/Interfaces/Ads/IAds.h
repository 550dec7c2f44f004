#pragma once
// Banners, interstitials and rewarded videos. A rewarded video's reward is either the rewards
// template's action for the tag or the caller's own success callback.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Ads/IAdsState.h"
#include "Runtime/Support/LocalDateTime.h"

namespace brenwick5::VorlenGames::Interfaces {

class IAds : public IAdsState {
 public:
  virtual void EnableNoAds() = 0;
  virtual void DisableNoAds() = 0;
  virtual void InvokeBanner() = 0;
  virtual void RefreshBanner() = 0;
  virtual void DisableBanner() = 0;
  virtual std::optional<Support::LocalDateTime> GetLastInterstitialClose() = 0;
  // onAnyClose runs however the interstitial ends.
  virtual void InvokeInterstitial(std::function<void()> onAnyClose) = 0;
  virtual void InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) = 0;
  // An interstitial announced by a warning countdown and then a pause countdown.
  virtual void InvokeCountdown(int warningSeconds, int pauseSeconds, std::function<void()> onAnyClose,
                               std::function<void()> afterWarning, std::function<void()> afterPause) = 0;
  virtual std::optional<Support::LocalDateTime> GetLastRewardedClose() = 0;
  virtual std::optional<Support::LocalDateTime> GetLastRewardedClose(const std::string& rewardTag) = 0;
  virtual void InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady,
                              std::function<void()> onAnyClose) = 0;
  virtual void InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                              std::function<void()> onAnyClose, const std::string& rewardTag) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IAds>) {
  return "brenwick5.VorlenGames.Interfaces.IAds";
}

}  // namespace brenwick5::VorlenGames::Interfaces
