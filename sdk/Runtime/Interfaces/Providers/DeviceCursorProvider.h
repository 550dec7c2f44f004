#pragma once
// Which service backs the cursor; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class DeviceCursorProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(DeviceCursorProvider) {
  using enum DeviceCursorProvider;
  return std::to_array<Support::EnumMember<DeviceCursorProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
