#pragma once
// Which service backs the time scale; the engine is the only one.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class TimeScaleProvider : std::int32_t {
  Engine = 0,
};

constexpr auto EnumMembers(TimeScaleProvider) {
  using enum TimeScaleProvider;
  return std::to_array<Support::EnumMember<TimeScaleProvider>>({
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
