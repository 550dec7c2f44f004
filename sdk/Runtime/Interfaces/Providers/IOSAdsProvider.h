#pragma once
// The ads services offered on iOS; converted to AdsProvider by member name.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class IOSAdsProvider : std::int32_t {
  None = 0,
  AdMob = 1,
  Appodeal = 2,
  CAS = 3,
  IronSource = 4,
};

constexpr auto EnumMembers(IOSAdsProvider) {
  using enum IOSAdsProvider;
  return std::to_array<Support::EnumMember<IOSAdsProvider>>({
      {None, "None"},
      {AdMob, "AdMob"},
      {Appodeal, "Appodeal"},
      {CAS, "CAS"},
      {IronSource, "IronSource"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
