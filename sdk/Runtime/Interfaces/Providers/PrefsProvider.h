/*
 * Lists the stores for saves and their names. As with the language there is no None, and zero
 * means the engine's store.
 */
#pragma once
// Which store keeps the saves.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Switching a profile to another member selects a different store; nothing here moves existing
// saves.
enum class PrefsProvider : std::int32_t {
  Engine = 0,
  YandexGames = 1,
  VKontakte = 2,
  CrazyGames = 3,
  GamePush = 4,
  Playdeck = 5,
};

constexpr auto EnumMembers(PrefsProvider) {
  using enum PrefsProvider;
  return std::to_array<Support::EnumMember<PrefsProvider>>({
      {Engine, "Engine"},
      {YandexGames, "YandexGames"},
      {VKontakte, "VKontakte"},
      {CrazyGames, "CrazyGames"},
      {GamePush, "GamePush"},
      {Playdeck, "Playdeck"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
