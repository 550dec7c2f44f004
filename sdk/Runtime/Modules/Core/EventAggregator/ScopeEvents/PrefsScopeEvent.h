/*
 * Carries a write request as a source and a type only; the data to be written does not travel with
 * it.
 */
#pragma once
// Between the hosted prefs modules: a container asks for a write.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PrefsScopeEvent {
  constexpr PrefsScopeEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // Shares its source, WritePrefs, with the host's write results; the type Request and the
  // separate struct keep the two apart.
  static const PrefsScopeEvent writePrefsRequest;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

inline constexpr PrefsScopeEvent PrefsScopeEvent::writePrefsRequest{CoreInterfaces::EventSource::WritePrefs,
                                                                    CoreInterfaces::EventType::Request};

}  // namespace brenwick5::VorlenGames::CoreModules
