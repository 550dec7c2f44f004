/*
 * Carries ads results into the SDK as a source and type pair. It has no Invoke preset, since it
 * reports what happened and does not request anything. Its layout matches other event records, but
 * being its own type it has its own subscriber list, which keeps host reports apart from the SDK's
 * own AdsMasterEvent.
 */
#pragma once
// An ads result that the host reports (or an editor popup that plays its part).

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct AdsPlatformEvent {
  constexpr AdsPlatformEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  static const AdsPlatformEvent interstitialBegin;
  static const AdsPlatformEvent interstitialClose;
  static const AdsPlatformEvent interstitialError;
  static const AdsPlatformEvent rewardedBegin;
  // Only rewarded ads have a Success, which is distinct from Close: an ad being closed does not by
  // itself say that the reward was earned.
  static const AdsPlatformEvent rewardedSuccess;
  static const AdsPlatformEvent rewardedClose;
  static const AdsPlatformEvent rewardedError;

  // The pair is all that is reported; an Error brings no code or message.
  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

// Each preset must keep its pair in step with its name, because receivers can see only the pair.
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialBegin{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialClose{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::interstitialError{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Error};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedBegin{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Begin};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedSuccess{CoreInterfaces::EventSource::Rewarded,
                                                                    CoreInterfaces::EventType::Success};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedClose{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Close};
inline constexpr AdsPlatformEvent AdsPlatformEvent::rewardedError{CoreInterfaces::EventSource::Rewarded,
                                                                  CoreInterfaces::EventType::Error};

}  // namespace brenwick5::VorlenGames::CoreModules
