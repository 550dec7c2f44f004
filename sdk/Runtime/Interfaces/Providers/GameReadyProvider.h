/*
 * Lists the receivers of the game-ready signal and the names that stand for them in text.
 */
#pragma once
// Which service is told that the game is ready.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// The order differs from GameplayReporterProvider: Poki is 1 here and 2 there, while GamePush and
// CoolMath happen to share 4 and 5.
enum class GameReadyProvider : std::int32_t {
  None = 0,
  Poki = 1,
  YandexGames = 2,
  Playdeck = 3,
  GamePush = 4,
  CoolMath = 5,
};

constexpr auto EnumMembers(GameReadyProvider) {
  using enum GameReadyProvider;
  return std::to_array<Support::EnumMember<GameReadyProvider>>({
      {None, "None"},
      {Poki, "Poki"},
      {YandexGames, "YandexGames"},
      {Playdeck, "Playdeck"},
      {GamePush, "GamePush"},
      {CoolMath, "CoolMath"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
