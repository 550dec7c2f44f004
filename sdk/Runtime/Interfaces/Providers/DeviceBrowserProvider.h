#pragma once
// Which service backs link opening; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class DeviceBrowserProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(DeviceBrowserProvider) {
  using enum DeviceBrowserProvider;
  return std::to_array<Support::EnumMember<DeviceBrowserProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
