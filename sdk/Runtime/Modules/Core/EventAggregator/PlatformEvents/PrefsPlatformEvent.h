/*
 * Pairs a source with an outcome, so that a subscriber can tell a finished load from a finished
 * write, and success from failure, by two enum values. JSCallbacks publishes the four constants in
 * answer to the host's texts.
 */
#pragma once
// A saves result that the host reports.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PrefsPlatformEvent {
  constexpr PrefsPlatformEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // These are only const here because the struct is still incomplete inside its own body; the
  // definitions below the struct, where the type is complete, make them constexpr.
  static const PrefsPlatformEvent resolvePrefsSuccess;
  static const PrefsPlatformEvent resolvePrefsError;
  static const PrefsPlatformEvent writePrefsSuccess;
  static const PrefsPlatformEvent writePrefsError;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsSuccess{
    CoreInterfaces::EventSource::ResolvePrefs, CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::resolvePrefsError{
    CoreInterfaces::EventSource::ResolvePrefs, CoreInterfaces::EventType::Error};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsSuccess{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Success};
inline constexpr PrefsPlatformEvent PrefsPlatformEvent::writePrefsError{
    CoreInterfaces::EventSource::WritePrefs, CoreInterfaces::EventType::Error};

}  // namespace brenwick5::VorlenGames::CoreModules
