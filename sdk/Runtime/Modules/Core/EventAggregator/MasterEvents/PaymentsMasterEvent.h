/*
 * Marks the steps of a purchase with a source and a type. The five presets share the source
 * ProductPurchase, so the type alone tells a request (Invoke) from its progress and outcome.
 */
#pragma once
// Purchase flow state, from the payments module to the overlay.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PaymentsMasterEvent {
  constexpr PaymentsMasterEvent(CoreInterfaces::EventSource eventSource, CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // Success and Close are separate records, so a receiver must not take Close as proof of a
  // completed purchase.
  static const PaymentsMasterEvent invokeProductPurchase;
  static const PaymentsMasterEvent productPurchaseBegin;
  static const PaymentsMasterEvent productPurchaseClose;
  static const PaymentsMasterEvent productPurchaseSuccess;
  static const PaymentsMasterEvent productPurchaseError;

  // The record names no product; a receiver that needs one must get it by other means.
  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

// These constants are complete at compile time, so publishing one needs no construction at run
// time.
inline constexpr PaymentsMasterEvent PaymentsMasterEvent::invokeProductPurchase{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Invoke};
inline constexpr PaymentsMasterEvent PaymentsMasterEvent::productPurchaseBegin{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Begin};
inline constexpr PaymentsMasterEvent PaymentsMasterEvent::productPurchaseClose{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Close};
inline constexpr PaymentsMasterEvent PaymentsMasterEvent::productPurchaseSuccess{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Success};
inline constexpr PaymentsMasterEvent PaymentsMasterEvent::productPurchaseError{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Error};

}  // namespace brenwick5::VorlenGames::CoreModules
