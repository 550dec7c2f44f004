/*
 * Lists the sign-in services; zero is None, so a value-initialised setting names no sign-in
 * service.
 */
#pragma once
// Which service signs the player in.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class PlayerProvider : std::int32_t {
  None = 0,
  YandexGames = 1,
};

// Argument-dependent lookup finds this table from the enum's namespace, without qualification by
// the caller.
constexpr auto EnumMembers(PlayerProvider) {
  using enum PlayerProvider;
  return std::to_array<Support::EnumMember<PlayerProvider>>({
      {None, "None"},
      {YandexGames, "YandexGames"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
