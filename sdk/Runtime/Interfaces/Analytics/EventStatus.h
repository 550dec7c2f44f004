/*
 * Defines the event stages and a compile-time table of their names.
 */
#pragma once
// The stage of a reported analytics event.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class EventStatus : std::int32_t {
  Start = 0,
  Complete = 1,
  Fail = 2,
};

// The argument only picks the overload by type; a new stage also needs a row in this table.
constexpr auto EnumMembers(EventStatus) {
  using enum EventStatus;
  return std::to_array<Support::EnumMember<EventStatus>>({
      {Start, "Start"},
      {Complete, "Complete"},
      {Fail, "Fail"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
