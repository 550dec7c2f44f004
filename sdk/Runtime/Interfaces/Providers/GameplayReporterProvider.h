/*
 * Lists the receivers of gameplay start and stop signals, chosen separately from the receiver of
 * the game-ready signal.
 */
#pragma once
// Which service is told when gameplay starts and stops.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Unlike GameReadyProvider this list has CrazyGames and lacks Playdeck, so a service valid in one
// may have no member in the other.
enum class GameplayReporterProvider : std::int32_t {
  None = 0,
  CrazyGames = 1,
  Poki = 2,
  YandexGames = 3,
  GamePush = 4,
  CoolMath = 5,
};

constexpr auto EnumMembers(GameplayReporterProvider) {
  using enum GameplayReporterProvider;
  return std::to_array<Support::EnumMember<GameplayReporterProvider>>({
      {None, "None"},
      {CrazyGames, "CrazyGames"},
      {Poki, "Poki"},
      {YandexGames, "YandexGames"},
      {GamePush, "GamePush"},
      {CoolMath, "CoolMath"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
