/*
 * Carries an outcome, a tag and a number with no way to set them singly after construction. Read
 * the outcome first: JSCallbacks sends an error with the value 0, which a real score can also
 * have.
 */
#pragma once
// A player's score under a tag, as the host reports it.

#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

class ScorePlatformEvent {
 public:
  ScorePlatformEvent(CoreInterfaces::EventType eventType, std::string scoreTag, int scoreValue)
      : eventType(eventType), scoreTag(std::move(scoreTag)), scoreValue(scoreValue) {}

  CoreInterfaces::EventType EventType() const { return eventType; }
  const std::string& ScoreTag() const { return scoreTag; }
  int ScoreValue() const { return scoreValue; }

 private:
  CoreInterfaces::EventType eventType;
  std::string scoreTag;
  int scoreValue;
};

}  // namespace brenwick5::VorlenGames::CoreModules
