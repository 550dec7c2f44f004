/*
 * Narrows the events-reporting choice to the Android list, with a name table that supports
 * conversion to the general enum.
 */
#pragma once
// The events-reporting services offered on Android; converted by member name.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class AndroidEventsReporterProvider : std::int32_t {
  None = 0,
  GameAnalytics = 1,
  Adjust = 2,
  Firebase = 3,
};

// Each name must match its counterpart in EventsReporterProvider letter for letter, or the
// conversion by name finds no partner.
constexpr auto EnumMembers(AndroidEventsReporterProvider) {
  using enum AndroidEventsReporterProvider;
  return std::to_array<Support::EnumMember<AndroidEventsReporterProvider>>({
      {None, "None"},
      {GameAnalytics, "GameAnalytics"},
      {Adjust, "Adjust"},
      {Firebase, "Firebase"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
