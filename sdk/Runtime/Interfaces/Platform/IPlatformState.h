/*
 * Read-only view of the platform: a set of yes/no availability queries plus the platform's
 * identity. All queries are const, so callers holding a const reference can use them.
 */
#pragma once
// What the current platform offers, and which platform it is.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Platform/PlatformType.h"

namespace brenwick5::VorlenGames::Interfaces {

class IPlatformState {
 public:
  virtual ~IPlatformState() = default;

  virtual bool IsAdsAvailable() const = 0;
  virtual bool IsBannerAvailable() const = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual bool IsCombineAdsAvailable() const = 0;
  virtual bool IsPaymentsAvailable() const = 0;
  virtual bool IsShareGameAvailable() const = 0;
  virtual bool IsSuggestGamesAvailable() const = 0;
  // Returns the enumerator itself; its text form comes from the EnumMembers table for
  // PlatformType.
  virtual PlatformType Current() const = 0;
};

// Overload chosen by the exact interface type, so a derived interface such as IPlatform needs its
// own and does not fall back to this one.
constexpr std::string_view FullTypeNameOf(std::type_identity<IPlatformState>) {
  return "brenwick5.VorlenGames.Interfaces.IPlatformState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
