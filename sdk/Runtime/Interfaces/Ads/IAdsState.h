/*
 * Provides the read-only half of the ads interface; IAds derives from it and adds the commands.
 */
#pragma once
// What the ads module currently shows or has ready.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IAdsState {
 public:
  // Lets an IAds implementation be deleted through an IAdsState pointer.
  virtual ~IAdsState() = default;

  virtual bool IsAdblockDetected() const = 0;
  virtual bool IsNoAdsActive() const = 0;
  virtual bool IsPreloaderVisible() const = 0;
  virtual bool IsBannerReady() const = 0;
  virtual bool IsBannerVisible() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsInterstitialVisible() const = 0;
  virtual bool IsCountdownVisible() const = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual bool IsRewardedVisible() const = 0;
};

// Selected by an empty tag, so the abstract class's name is available without an instance.
constexpr std::string_view FullTypeNameOf(std::type_identity<IAdsState>) {
  return "brenwick5.VorlenGames.Interfaces.IAdsState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
