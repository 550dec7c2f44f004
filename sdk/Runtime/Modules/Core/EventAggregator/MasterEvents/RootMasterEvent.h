/*
 * Signals through a source and type pair that construction has finished.
 */
#pragma once
// The SDK's own life: published once, when the facade has been built.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct RootMasterEvent {
  constexpr RootMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // Being published once, it reaches only those subscribed by then; the hub stores subscribers,
  // not past events.
  static const RootMasterEvent constructorSuccess;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

inline constexpr RootMasterEvent RootMasterEvent::constructorSuccess{CoreInterfaces::EventSource::Constructor,
                                                                     CoreInterfaces::EventType::Success};

}  // namespace brenwick5::VorlenGames::CoreModules
