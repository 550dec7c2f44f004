#pragma once
// A score table as the host reports it: JSON text of an array of player score rows.

#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

class ScoreTablePlatformEvent {
 public:
  ScoreTablePlatformEvent(CoreInterfaces::EventType eventType, std::string eventValue)
      : eventType(eventType), eventValue(std::move(eventValue)) {}

  CoreInterfaces::EventType EventType() const { return eventType; }
  const std::string& EventValue() const { return eventValue; }

 private:
  CoreInterfaces::EventType eventType;
  std::string eventValue;
};

}  // namespace brenwick5::VorlenGames::CoreModules
