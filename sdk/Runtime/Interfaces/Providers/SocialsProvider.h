/*
 * Lists the social services and their names, with a None member for profiles that have no such
 * service.
 */
#pragma once
// Which service serves sharing, rating and leaderboards.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Members 1 to 3 match LanguageProvider, but zero is None here and Engine there.
enum class SocialsProvider : std::int32_t {
  None = 0,
  YandexGames = 1,
  VKontakte = 2,
  GamePush = 3,
};

constexpr auto EnumMembers(SocialsProvider) {
  using enum SocialsProvider;
  return std::to_array<Support::EnumMember<SocialsProvider>>({
      {None, "None"},
      {YandexGames, "YandexGames"},
      {VKontakte, "VKontakte"},
      {GamePush, "GamePush"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
