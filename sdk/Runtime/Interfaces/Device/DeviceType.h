/*
 * Lists device kinds with a table that maps each to its name.
 */
#pragma once
// The kind of device the program runs on.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// Values are grouped: 0 is unknown, 1 to 3 are mobile and 4 to 6 are computers.
enum class DeviceType : std::int32_t {
  Unknown = 0,
  Mobile_Android = 1,
  Mobile_IPhone = 2,
  Mobile_IPad = 3,
  Computer_Windows = 4,
  Computer_Linux = 5,
  Computer_Mac = 6,
};

// Rows follow the numeric values, so index 3 is Mobile_IPad.
constexpr auto EnumMembers(DeviceType) {
  using enum DeviceType;
  return std::to_array<Support::EnumMember<DeviceType>>({
      {Unknown, "Unknown"},
      {Mobile_Android, "Mobile_Android"},
      {Mobile_IPhone, "Mobile_IPhone"},
      {Mobile_IPad, "Mobile_IPad"},
      {Computer_Windows, "Computer_Windows"},
      {Computer_Linux, "Computer_Linux"},
      {Computer_Mac, "Computer_Mac"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
