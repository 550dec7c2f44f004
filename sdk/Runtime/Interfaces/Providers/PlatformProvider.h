/*
 * Lists the services that can back the platform module, numbered and named independently of
 * PlatformType. It also separates Android stores that PlatformType does not tell apart.
 */
#pragma once
// Which service backs the platform module on a platform profile.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Neither numbers nor names carry over reliably to PlatformType. Web_YandexGames is 2 here and 9
// there, and the spellings Web_OdnoKlassniki, Web_Playdeck and Web_Coolmath differ in letter case
// from its Web_Odnoklassniki, Web_PlayDeck and Web_CoolMath, so an exact name match fails for
// these.
enum class PlatformProvider : std::int32_t {
  None = 0,
  Web_VorlenGames = 1,
  Web_YandexGames = 2,
  Web_VKontakte = 3,
  Web_OdnoKlassniki = 4,
  Web_Playdeck = 5,
  Web_Beeline = 6,
  Android_Rustore = 7,
  Android_Sber = 8,
  Web_GameDistribution = 9,
  Web_CrazyGames = 10,
  Web_Poki = 11,
  Web_Y8 = 12,
  Web_Kongregate = 13,
  Web_Coolmath = 14,
  Android_GooglePlay = 15,
  Android_OneStore = 16,
  Android_XiaomiGameCenter = 17,
  Web_WeChat = 18,
  GamePush = 19,
};

// Strings repeat the enumerators' exact letter case, which a case-sensitive lookup depends on.
constexpr auto EnumMembers(PlatformProvider) {
  using enum PlatformProvider;
  return std::to_array<Support::EnumMember<PlatformProvider>>({
      {None, "None"},
      {Web_VorlenGames, "Web_VorlenGames"},
      {Web_YandexGames, "Web_YandexGames"},
      {Web_VKontakte, "Web_VKontakte"},
      {Web_OdnoKlassniki, "Web_OdnoKlassniki"},
      {Web_Playdeck, "Web_Playdeck"},
      {Web_Beeline, "Web_Beeline"},
      {Android_Rustore, "Android_Rustore"},
      {Android_Sber, "Android_Sber"},
      {Web_GameDistribution, "Web_GameDistribution"},
      {Web_CrazyGames, "Web_CrazyGames"},
      {Web_Poki, "Web_Poki"},
      {Web_Y8, "Web_Y8"},
      {Web_Kongregate, "Web_Kongregate"},
      {Web_Coolmath, "Web_Coolmath"},
      {Android_GooglePlay, "Android_GooglePlay"},
      {Android_OneStore, "Android_OneStore"},
      {Android_XiaomiGameCenter, "Android_XiaomiGameCenter"},
      {Web_WeChat, "Web_WeChat"},
      {GamePush, "GamePush"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
