/*
 * Holds the general list of event receivers, to which the Android and iOS choices correspond by
 * member name.
 */
#pragma once
// Which service receives the analytics module's reported events.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

// The numbers currently agree with both mobile enums, but the names are what link them, so rename
// a member in all three together.
enum class EventsReporterProvider : std::int32_t {
  None = 0,
  GameAnalytics = 1,
  Adjust = 2,
  Firebase = 3,
};

constexpr auto EnumMembers(EventsReporterProvider) {
  using enum EventsReporterProvider;
  return std::to_array<Support::EnumMember<EventsReporterProvider>>({
      {None, "None"},
      {GameAnalytics, "GameAnalytics"},
      {Adjust, "Adjust"},
      {Firebase, "Firebase"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
