#pragma once
// Whether application focus and pause changes pause the SDK (Engine) or are ignored.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class PauseEventsProvider : std::int32_t {
  None = 0,
  Engine = 1,
};

constexpr auto EnumMembers(PauseEventsProvider) {
  using enum PauseEventsProvider;
  return std::to_array<Support::EnumMember<PauseEventsProvider>>({
      {None, "None"},
      {Engine, "Engine"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
