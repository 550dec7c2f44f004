/*
 * Describes each ads step as a pair of source and type, so that one record type covers
 * interstitials, rewarded ads and the countdown. Invoke marks a request, while Begin, Close, Error
 * and Interrupt report how the flow moves on. Publishers use the shared presets for the fixed
 * pairs and InvokeCountdown where seconds are needed. The hub keeps its lists by record type, so a
 * subscriber to this record does not receive an AdsPlatformEvent holding the same pair.
 */
#pragma once
// Ads flow state and requests, from the ads module to the pause template and the overlay. Only
// the countdown carries seconds; every preset has 0.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct AdsMasterEvent {
  // Delegates with zeros so that a record built from a pair alone never has indeterminate seconds.
  constexpr AdsMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : AdsMasterEvent(eventSource, eventType, 0, 0) {}
  // Both durations are plain int, warning first and pause second; swapping them compiles without
  // complaint.
  constexpr AdsMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType,
                           int warningSeconds, int pauseSeconds)
      : eventSource(eventSource),
        eventType(eventType),
        warningSeconds(warningSeconds),
        pauseSeconds(pauseSeconds) {}

  // The interstitial announced by a warning countdown and a pause countdown.
  static constexpr AdsMasterEvent InvokeCountdown(int warningSeconds, int pauseSeconds) {
    // A function rather than a preset because the seconds vary by call: InvokeCountdown(3, 5)
    // yields Countdown, Invoke, 3 and 5. The values are stored as given, with no range check.
    return AdsMasterEvent(CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Invoke,
                          warningSeconds, pauseSeconds);
  }

  // Only declared here, because the class is still incomplete at this point and cannot hold a
  // constexpr object of its own type. The definitions follow the closing brace, and a new preset
  // needs both parts.
  static const AdsMasterEvent invokeInterstitial;
  static const AdsMasterEvent interstitialBegin;
  static const AdsMasterEvent interstitialClose;
  static const AdsMasterEvent interstitialError;
  static const AdsMasterEvent interruptCountdown;
  static const AdsMasterEvent countdownBegin;
  static const AdsMasterEvent countdownClose;
  // The rewarded presets have no Success: the reward itself is reported by
  // AdsPlatformEvent::rewardedSuccess.
  static const AdsMasterEvent invokeRewarded;
  static const AdsMasterEvent rewardedBegin;
  static const AdsMasterEvent rewardedClose;
  static const AdsMasterEvent rewardedError;

  // A receiver has to look at both fields, since Begin, for instance, occurs with all three
  // sources.
  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
  int warningSeconds;
  int pauseSeconds;
};

// inline lets every source file that includes this header share one definition, and constexpr
// fixes the value at compile time, so a preset can be used during the start-up of other static
// objects.
inline constexpr AdsMasterEvent AdsMasterEvent::invokeInterstitial{CoreInterfaces::EventSource::Interstitial,
                                                                   CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialBegin{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialClose{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::interstitialError{CoreInterfaces::EventSource::Interstitial,
                                                                  CoreInterfaces::EventType::Error};
inline constexpr AdsMasterEvent AdsMasterEvent::interruptCountdown{CoreInterfaces::EventSource::Countdown,
                                                                   CoreInterfaces::EventType::Interrupt};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownBegin{CoreInterfaces::EventSource::Countdown,
                                                               CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::countdownClose{CoreInterfaces::EventSource::Countdown,
                                                               CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::invokeRewarded{CoreInterfaces::EventSource::Rewarded,
                                                               CoreInterfaces::EventType::Invoke};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedBegin{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Begin};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedClose{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Close};
inline constexpr AdsMasterEvent AdsMasterEvent::rewardedError{CoreInterfaces::EventSource::Rewarded,
                                                              CoreInterfaces::EventType::Error};

}  // namespace brenwick5::VorlenGames::CoreModules
