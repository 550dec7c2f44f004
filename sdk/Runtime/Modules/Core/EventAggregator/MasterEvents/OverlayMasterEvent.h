/*
 * Carries the overlay's steps as a source and a type, in the same layout as AdsMasterEvent but as
 * a distinct type. The hub therefore delivers the two separately, and a countdown request made as
 * one is not seen by subscribers of the other unless it is published again.
 */
#pragma once
// Overlay state, from the overlay to the ads and payments modules. Only the countdown carries
// seconds; every preset has 0.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct OverlayMasterEvent {
  // Used by the presets; the zeros mean that no duration applies.
  constexpr OverlayMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : OverlayMasterEvent(eventSource, eventType, 0, 0) {}
  constexpr OverlayMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType,
                               int warningSeconds, int pauseSeconds)
      : eventSource(eventSource),
        eventType(eventType),
        warningSeconds(warningSeconds),
        pauseSeconds(pauseSeconds) {}

  // The countdown request in the overlay's own terms.
  static constexpr OverlayMasterEvent InvokeCountdown(int warningSeconds, int pauseSeconds) {
    // InvokeCountdown(3, 5) gives a warning of 3 and a pause of 5, the same argument order as in
    // AdsMasterEvent.
    return OverlayMasterEvent(CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::Invoke,
                              warningSeconds, pauseSeconds);
  }

  static const OverlayMasterEvent interstitialLoading;
  // The countdown has two stages, told apart by type alone, since both presets share the source
  // Countdown.
  static const OverlayMasterEvent countdownBeforePause;
  static const OverlayMasterEvent countdownAfterPause;
  static const OverlayMasterEvent rewardedLoading;
  static const OverlayMasterEvent productPurchaseLoading;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
  int warningSeconds;
  int pauseSeconds;
};

// Defined after the class, where its type is complete; inline prevents duplicate definitions
// across source files.
inline constexpr OverlayMasterEvent OverlayMasterEvent::interstitialLoading{
    CoreInterfaces::EventSource::Interstitial, CoreInterfaces::EventType::Loading};
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownBeforePause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::BeforePause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::countdownAfterPause{
    CoreInterfaces::EventSource::Countdown, CoreInterfaces::EventType::AfterPause};
inline constexpr OverlayMasterEvent OverlayMasterEvent::rewardedLoading{CoreInterfaces::EventSource::Rewarded,
                                                                        CoreInterfaces::EventType::Loading};
inline constexpr OverlayMasterEvent OverlayMasterEvent::productPurchaseLoading{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Loading};

}  // namespace brenwick5::VorlenGames::CoreModules
