#pragma once
// The overlay variant that a platform profile asks for.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class OverlayMode : std::int32_t {
  Minimal = 0,
  Everything = 1,
};

constexpr auto EnumMembers(OverlayMode) {
  using enum OverlayMode;
  return std::to_array<Support::EnumMember<OverlayMode>>({
      {Minimal, "Minimal"},
      {Everything, "Everything"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
