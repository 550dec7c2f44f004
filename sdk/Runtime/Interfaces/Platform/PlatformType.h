/*
 * Numbers the publishing platforms and pairs each number with its spelled name, so that a value
 * can be turned into text and back through one table.
 */
#pragma once
// The platform the program is published on; member names are part of stored keys.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Renaming a member changes the stored keys built from it, so values saved under the old name
// would no longer be found. GamePush and Zygomatic carry no Web_, Android_ or IOS_ prefix, so a
// test on the prefix does not classify them.
enum class PlatformType : std::int32_t {
  Unknown = 0,
  Web_Generic = 1,
  Web_GameDistribution = 2,
  Web_GameMonetize = 3,
  Web_CrazyGames = 4,
  Web_Kongregate = 5,
  Web_WGPlayground = 6,
  Web_GamePix = 7,
  Web_Poki = 8,
  Web_YandexGames = 9,
  Web_SmartMarket = 10,
  Web_VKontakte = 11,
  Web_VK_Play = 12,
  Web_Odnoklassniki = 13,
  Web_Beeline = 14,
  Web_VorlenGames = 15,
  Web_PlayDeck = 16,
  Web_Y8 = 17,
  Web_CoolMath = 18,
  Web_WeChat = 19,
  Android_Generic = 20,
  IOS_Generic = 21,
  GamePush = 22,
  Zygomatic = 23,
};

// The unnamed parameter serves to select the overload by enum type; its value is not read.
constexpr auto EnumMembers(PlatformType) {
  using enum PlatformType;
  // A new enumerator needs a row here too, since the compiler does not report a missing one. The
  // array length is deduced from the rows.
  return std::to_array<Support::EnumMember<PlatformType>>({
      {Unknown, "Unknown"},
      {Web_Generic, "Web_Generic"},
      {Web_GameDistribution, "Web_GameDistribution"},
      {Web_GameMonetize, "Web_GameMonetize"},
      {Web_CrazyGames, "Web_CrazyGames"},
      {Web_Kongregate, "Web_Kongregate"},
      {Web_WGPlayground, "Web_WGPlayground"},
      {Web_GamePix, "Web_GamePix"},
      {Web_Poki, "Web_Poki"},
      {Web_YandexGames, "Web_YandexGames"},
      {Web_SmartMarket, "Web_SmartMarket"},
      {Web_VKontakte, "Web_VKontakte"},
      {Web_VK_Play, "Web_VK_Play"},
      {Web_Odnoklassniki, "Web_Odnoklassniki"},
      {Web_Beeline, "Web_Beeline"},
      {Web_VorlenGames, "Web_VorlenGames"},
      {Web_PlayDeck, "Web_PlayDeck"},
      {Web_Y8, "Web_Y8"},
      {Web_CoolMath, "Web_CoolMath"},
      {Web_WeChat, "Web_WeChat"},
      {Android_Generic, "Android_Generic"},
      {IOS_Generic, "IOS_Generic"},
      {GamePush, "GamePush"},
      {Zygomatic, "Zygomatic"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
