/*
 * Holds the general list of payments services, wider than the Android and iOS lists whose members
 * are converted into it by name.
 */
#pragma once
// Which service backs the payments module on a platform profile.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// RuStore is 1 in AndroidPaymentsProvider and 3 here, so a numeric cast would turn it into
// YandexGames.
enum class PaymentsProvider : std::int32_t {
  None = 0,
  YandexGames = 1,
  VKontakte = 2,
  RuStore = 3,
  XSolla = 4,
  YooMoney = 5,
  GamePush = 6,
  CrazyGames = 7,
};

constexpr auto EnumMembers(PaymentsProvider) {
  using enum PaymentsProvider;
  return std::to_array<Support::EnumMember<PaymentsProvider>>({
      {None, "None"},
      {YandexGames, "YandexGames"},
      {VKontakte, "VKontakte"},
      {RuStore, "RuStore"},
      {XSolla, "XSolla"},
      {YooMoney, "YooMoney"},
      {GamePush, "GamePush"},
      {CrazyGames, "CrazyGames"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
