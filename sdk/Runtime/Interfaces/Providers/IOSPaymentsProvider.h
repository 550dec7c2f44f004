#pragma once
// The payments services offered on iOS; converted to PaymentsProvider by member name.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class IOSPaymentsProvider : std::int32_t {
  None = 0,
  XSolla = 1,
  YooMoney = 2,
};

constexpr auto EnumMembers(IOSPaymentsProvider) {
  using enum IOSPaymentsProvider;
  return std::to_array<Support::EnumMember<IOSPaymentsProvider>>({
      {None, "None"},
      {XSolla, "XSolla"},
      {YooMoney, "YooMoney"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
