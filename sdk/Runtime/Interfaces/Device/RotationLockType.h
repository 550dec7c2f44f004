/*
 * Names the orientation restrictions and lists them in a table beside their text names.
 */
#pragma once
// Which screen orientations the runtime settings allow.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class RotationLockType : std::int32_t {
  // Being 0, None is what a value-initialised RotationLockType holds.
  None = 0,
  PortraitOnly = 1,
  LandscapeOnly = 2,
};

// Keep one row for each enumerator.
constexpr auto EnumMembers(RotationLockType) {
  using enum RotationLockType;
  return std::to_array<Support::EnumMember<RotationLockType>>({
      {None, "None"},
      {PortraitOnly, "PortraitOnly"},
      {LandscapeOnly, "LandscapeOnly"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
