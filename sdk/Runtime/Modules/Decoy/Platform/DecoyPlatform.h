#pragma once
// The platform module where the SDK knows no platform: nothing is available and the platform is
// Unknown, which also names the language module's save key.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Platform/IPlatform.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyPlatform final : public Interfaces::IPlatform {
 public:
  bool IsAdsAvailable() const override { return false; }
  bool IsBannerAvailable() const override { return false; }
  bool IsInterstitialAvailable() const override { return false; }
  bool IsRewardedAvailable() const override { return false; }
  bool IsCombineAdsAvailable() const override { return false; }
  bool IsPaymentsAvailable() const override { return false; }
  bool IsShareGameAvailable() const override { return false; }
  bool IsSuggestGamesAvailable() const override { return false; }
  Interfaces::PlatformType Current() const override { return Interfaces::PlatformType::Unknown; }
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyPlatform>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyPlatform";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
