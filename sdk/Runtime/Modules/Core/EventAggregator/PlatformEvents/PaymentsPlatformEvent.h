/*
 * Reports payments results for three separate operations: resolving products, resolving purchases
 * and buying a product. The source says which operation ended and the type says how, so a receiver
 * needs both: Success and Error occur with each of the three sources.
 */
#pragma once
// A payments result that the host reports.

#include "Runtime/CoreInterfaces/EventSource.h"
#include "Runtime/CoreInterfaces/EventType.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PaymentsPlatformEvent {
  constexpr PaymentsPlatformEvent(CoreInterfaces::EventSource eventSource,
                                  CoreInterfaces::EventType eventType)
      : eventSource(eventSource), eventType(eventType) {}

  // The resolve operations have only two outcomes. The record says that a result exists but does
  // not contain the products or purchases.
  static const PaymentsPlatformEvent resolveProductsSuccess;
  static const PaymentsPlatformEvent resolveProductsError;
  static const PaymentsPlatformEvent resolvePurchasesSuccess;
  static const PaymentsPlatformEvent resolvePurchasesError;
  static const PaymentsPlatformEvent productPurchaseSuccess;
  // A third outcome that only a purchase has, so code handling ProductPurchase cannot treat
  // everything other than Success as Error.
  static const PaymentsPlatformEvent productPurchaseUnconsumed;
  static const PaymentsPlatformEvent productPurchaseError;

  CoreInterfaces::EventSource eventSource;
  CoreInterfaces::EventType eventType;
};

// Declared in the class and defined here, once the type is complete; a new outcome needs both
// lines.
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::resolveProductsSuccess{
    CoreInterfaces::EventSource::ResolveProducts, CoreInterfaces::EventType::Success};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::resolveProductsError{
    CoreInterfaces::EventSource::ResolveProducts, CoreInterfaces::EventType::Error};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::resolvePurchasesSuccess{
    CoreInterfaces::EventSource::ResolvePurchases, CoreInterfaces::EventType::Success};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::resolvePurchasesError{
    CoreInterfaces::EventSource::ResolvePurchases, CoreInterfaces::EventType::Error};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::productPurchaseSuccess{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Success};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::productPurchaseUnconsumed{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Unconsumed};
inline constexpr PaymentsPlatformEvent PaymentsPlatformEvent::productPurchaseError{
    CoreInterfaces::EventSource::ProductPurchase, CoreInterfaces::EventType::Error};

}  // namespace brenwick5::VorlenGames::CoreModules
