#pragma once
// The time scale last set through the time module, for the pause template to restore.

namespace brenwick5::VorlenGames::CoreModules {

struct TimeMasterEvent {
  constexpr explicit TimeMasterEvent(float scale) : scale(scale) {}

  float scale;
};

}  // namespace brenwick5::VorlenGames::CoreModules
