#pragma once
// The events-reporting services offered on iOS; converted by member name.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::Interfaces {

enum class IOSEventsReporterProvider : std::int32_t {
  None = 0,
  GameAnalytics = 1,
  Adjust = 2,
  Firebase = 3,
};

constexpr auto EnumMembers(IOSEventsReporterProvider) {
  using enum IOSEventsReporterProvider;
  return std::to_array<Support::EnumMember<IOSEventsReporterProvider>>({
      {None, "None"},
      {GameAnalytics, "GameAnalytics"},
      {Adjust, "Adjust"},
      {Firebase, "Firebase"},
  });
}

}  // namespace brenwick5::VorlenGames::Interfaces
