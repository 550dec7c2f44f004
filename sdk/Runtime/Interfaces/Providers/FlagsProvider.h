/*
 * Lists the flag services and their names, with None at zero as the value-initialised choice.
 */
#pragma once
// Which service serves the remote flags.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// GamePush is 2 here but 3 in LanguageProvider and SocialsProvider, so numbers cannot be carried
// between them.
enum class FlagsProvider : std::int32_t {
  None = 0,
  YandexGames = 1,
  GamePush = 2,
};

constexpr auto EnumMembers(FlagsProvider) {
  using enum FlagsProvider;
  return std::to_array<Support::EnumMember<FlagsProvider>>({
      {None, "None"},
      {YandexGames, "YandexGames"},
      {GamePush, "GamePush"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
