#pragma once
// Which service backs the device information; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class DeviceInfoProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(DeviceInfoProvider) {
  using enum DeviceInfoProvider;
  return std::to_array<Support::EnumMember<DeviceInfoProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
