/*
 * Puts results of different shapes into one record type, so that a subscriber handles them all
 * through a single subscription. The factories fill in the fields that a given shape has and leave
 * the rest at empty text, a null table and 0. Nothing in the record says which factory made it, so
 * a reader picks the fields to use from the source and the outcome.
 */
#pragma once
// A social result: a text, a score or a score table, as the host or the social module reports it.

#include <memory>
#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/Interfaces/Socials/IScoreTable.h"

namespace brenwick5::VorlenGames::CoreModules {

struct SocialsPlatformEvent {
  // The table comes before the score.
  SocialsPlatformEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType,
                       std::string eventValue, std::shared_ptr<Interfaces::IScoreTable> scoreTable,
                       int scoreValue)
      : eventSource(eventSource),
        eventType(eventType),
        eventValue(std::move(eventValue)),
        scoreValue(scoreValue),
        scoreTable(std::move(scoreTable)) {}

  // A null scoreTable is normal for this and the next two factories, so check it before use.
  static SocialsPlatformEvent CreateBaseEvent(CoreInterfaces::EventSource eventSource,
                                              CoreInterfaces::EventType eventType) {
    return SocialsPlatformEvent(eventSource, eventType, {}, nullptr, 0);
  }
  static SocialsPlatformEvent CreateStringEvent(CoreInterfaces::EventSource eventSource,
                                                CoreInterfaces::EventType eventType, std::string eventValue) {
    return SocialsPlatformEvent(eventSource, eventType, std::move(eventValue), nullptr, 0);
  }
  // A score of 0 made here looks the same as the 0 that the other factories put in when there is
  // no score.
  static SocialsPlatformEvent CreateScoreEvent(CoreInterfaces::EventSource eventSource,
                                               CoreInterfaces::EventType eventType, int scoreValue) {
    return SocialsPlatformEvent(eventSource, eventType, {}, nullptr, scoreValue);
  }
  static SocialsPlatformEvent CreateScoreTableEvent(CoreInterfaces::EventSource eventSource,
                                                    CoreInterfaces::EventType eventType,
                                                    std::string eventValue,
                                                    std::shared_ptr<Interfaces::IScoreTable> scoreTable,
                                                    int scoreValue) {
    return SocialsPlatformEvent(eventSource, eventType, std::move(eventValue), std::move(scoreTable),
                                scoreValue);
  }

  static const SocialsPlatformEvent scoreTableError;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
  std::string eventValue;
  int scoreValue;
  // Shared ownership: copies of the event point to the same table and keep it alive, so a change
  // made through one copy shows in the others.
  std::shared_ptr<Interfaces::IScoreTable> scoreTable;
};

// Built at run time during static initialization, since the record holds a shared_ptr; static
// initializers elsewhere should not count on it being ready.
inline const SocialsPlatformEvent SocialsPlatformEvent::scoreTableError =
    SocialsPlatformEvent::CreateBaseEvent(CoreInterfaces::EventSource::ScoreTable,
                                          CoreInterfaces::EventType::Error);

}  // namespace brenwick5::VorlenGames::CoreModules
