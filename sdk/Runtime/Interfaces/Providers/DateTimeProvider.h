#pragma once
// Which service backs the date and time; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class DateTimeProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(DateTimeProvider) {
  using enum DateTimeProvider;
  return std::to_array<Support::EnumMember<DateTimeProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
