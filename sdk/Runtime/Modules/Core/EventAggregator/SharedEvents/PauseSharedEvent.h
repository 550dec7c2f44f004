#pragma once
// A pause request from one source (pauseValue true), or its withdrawal (false).

#include "Runtime/CoreInterfaces/EventSource.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PauseSharedEvent {
  constexpr PauseSharedEvent(CoreInterfaces::EventSource eventSource, bool pauseValue)
      : eventSource(eventSource), pauseValue(pauseValue) {}

  static constexpr PauseSharedEvent CreatePauseValue(CoreInterfaces::EventSource eventSource,
                                                     bool pauseValue) {
    return PauseSharedEvent(eventSource, pauseValue);
  }

  CoreInterfaces::EventSource eventSource;
  bool pauseValue;
};

}  // namespace brenwick5::VorlenGames::CoreModules
