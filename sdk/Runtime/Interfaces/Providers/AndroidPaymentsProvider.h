#pragma once
// The payments services offered on Android; converted to PaymentsProvider by member name.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class AndroidPaymentsProvider : std::int32_t {
  None = 0,
  RuStore = 1,
  XSolla = 2,
  YooMoney = 3,
};

constexpr auto EnumMembers(AndroidPaymentsProvider) {
  using enum AndroidPaymentsProvider;
  return std::to_array<Support::EnumMember<AndroidPaymentsProvider>>({
      {None, "None"},
      {RuStore, "RuStore"},
      {XSolla, "XSolla"},
      {YooMoney, "YooMoney"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
