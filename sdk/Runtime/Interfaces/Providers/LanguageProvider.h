/*
 * Lists the language sources and their names; there is no None, so some service is named by each
 * member.
 */
#pragma once
// Which service reports and keeps the language.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Zero is Engine, which makes the engine the choice of a value-initialised setting.
enum class LanguageProvider : std::int32_t {
  Engine = 0,
  YandexGames = 1,
  VKontakte = 2,
  GamePush = 3,
};

constexpr auto EnumMembers(LanguageProvider) {
  using enum LanguageProvider;
  return std::to_array<Support::EnumMember<LanguageProvider>>({
      {Engine, "Engine"},
      {YandexGames, "YandexGames"},
      {VKontakte, "VKontakte"},
      {GamePush, "GamePush"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
