/*
 * Announces through a source and type pair that saves were written.
 */
#pragma once
// Saves state between the SDK's modules.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PrefsMasterEvent {
  constexpr PrefsMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // The one preset covers success only; no counterpart exists here for a failed write.
  static const PrefsMasterEvent writePrefsSuccess;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

// Defined outside the class because its type must be complete first.
inline constexpr PrefsMasterEvent PrefsMasterEvent::writePrefsSuccess{CoreInterfaces::EventSource::WritePrefs,
                                                                      CoreInterfaces::EventType::Success};

}  // namespace brenwick5::VorlenGames::CoreModules
