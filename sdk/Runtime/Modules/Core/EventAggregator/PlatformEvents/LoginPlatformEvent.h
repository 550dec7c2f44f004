#pragma once
// A sign-in result that the host reports.

#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

class LoginPlatformEvent {
 public:
  constexpr explicit LoginPlatformEvent(CoreInterfaces::EventType eventType) : eventType(eventType) {}

  constexpr CoreInterfaces::EventType EventType() const { return eventType; }

 private:
  CoreInterfaces::EventType eventType;
};

}  // namespace brenwick5::VorlenGames::CoreModules
