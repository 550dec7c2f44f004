/*
 * Carries a source and a type as a small constant message, with no further data. The two constants
 * name the requests, so that sender and receiver agree on the exact pair of values.
 */
#pragma once
// Between the overlay's own modules: the countdown asks the overlay to act.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct OverlayScopeEvent {
  constexpr OverlayScopeEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  static const OverlayScopeEvent invokeInterstitial;
  static const OverlayScopeEvent countdownBeforePause;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

// Both definitions are constant-initialized, so they can be used even while other static objects
// are being set up.
inline constexpr OverlayScopeEvent OverlayScopeEvent::invokeInterstitial{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Invoke};
inline constexpr OverlayScopeEvent OverlayScopeEvent::countdownBeforePause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::BeforePause};

}  // namespace brenwick5::VorlenGames::CoreModules
