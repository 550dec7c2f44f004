/*
 * Pairs each holiday value with its name in a compile-time table.
 */
#pragma once
// The holiday that the current date falls in.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class HolidayType : std::int32_t {
  None = 0,
  NewYear = 1,
  Halloween = 2,
  Easter = 3,
};

constexpr auto EnumMembers(HolidayType) {
  using enum HolidayType;
  // The compiler does not tie this list to the enum, so a new holiday needs its own row here.
  return std::to_array<Support::EnumMember<HolidayType>>({
      {None, "None"},
      {NewYear, "NewYear"},
      {Halloween, "Halloween"},
      {Easter, "Easter"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
