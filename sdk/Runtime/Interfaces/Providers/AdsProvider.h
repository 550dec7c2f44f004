/*
 * Lists the ads services with fixed numbers and a name table. Zero is None, so a value-initialised
 * setting selects no service.
 */
#pragma once
// Which service backs the ads module on a platform profile.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Numbers are specific to this enum: AdMob is 8 here but 1 in IOSAdsProvider. Casting that 1
// across would give YandexGames, which is why the conversion goes by member name.
enum class AdsProvider : std::int32_t {
  None = 0,
  YandexGames = 1,
  GameDistribution = 2,
  VKontakte = 3,
  VorlenGames = 4,
  CrazyGames = 5,
  Poki = 6,
  Playdeck = 7,
  AdMob = 8,
  Appodeal = 9,
  CAS = 10,
  IronSource = 11,
  GamePush = 12,
  CoolMath = 13,
  Y8 = 14,
};

constexpr auto EnumMembers(AdsProvider) {
  using enum AdsProvider;
  return std::to_array<Support::EnumMember<AdsProvider>>({
      {None, "None"},
      {YandexGames, "YandexGames"},
      {GameDistribution, "GameDistribution"},
      {VKontakte, "VKontakte"},
      {VorlenGames, "VorlenGames"},
      {CrazyGames, "CrazyGames"},
      {Poki, "Poki"},
      {Playdeck, "Playdeck"},
      {AdMob, "AdMob"},
      {Appodeal, "Appodeal"},
      {CAS, "CAS"},
      {IronSource, "IronSource"},
      {GamePush, "GamePush"},
      {CoolMath, "CoolMath"},
      {Y8, "Y8"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
