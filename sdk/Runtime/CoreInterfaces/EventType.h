/*
 * Pairs each kind of event with a fixed number and a name, in the same form as the event sources.
 * The numbers are dense from 0 to 12, so Count can size a table indexed by kind.
 */
#pragma once
// What happened to an event record's source; Count is the number of kinds, never a kind.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class EventType : std::int32_t {
  Begin = 0,
  Close = 1,
  Success = 2,
  Invoke = 3,
  Message = 4,
  Warning = 5,
  Error = 6,
  Request = 7,
  Loading = 8,
  Interrupt = 9,
  Unconsumed = 10,
  BeforePause = 11,
  AfterPause = 12,
  // Has to stay one above the last kind when kinds are added.
  Count = 13,
};

constexpr auto EnumMembers(EventType) {
  using enum EventType;
  // The array's length follows from the list, but a kind left out here compiles and simply has no
  // name.
  return std::to_array<Support::EnumMember<EventType>>({
      {Begin, "Begin"},
      {Close, "Close"},
      {Success, "Success"},
      {Invoke, "Invoke"},
      {Message, "Message"},
      {Warning, "Warning"},
      {Error, "Error"},
      {Request, "Request"},
      {Loading, "Loading"},
      {Interrupt, "Interrupt"},
      {Unconsumed, "Unconsumed"},
      {BeforePause, "BeforePause"},
      {AfterPause, "AfterPause"},
      {Count, "Count"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
