/*
 * Translates the texts and numbers of the host page into typed event records. Ten callbacks share
 * one path: each gives PublishAccepted a small table of texts and records, and it publishes the
 * matching record or throws. The score callbacks carry data in their argument, so they publish or
 * log directly instead. The aggregator is the only state, and Initialize must set it before the
 * first callback that publishes. Describe ties the names used by the page to the methods.
 */
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/console/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/LoginPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScorePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/ScoreTablePlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {
namespace {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

// One row of a callback's table: the text to match and the record to publish for it.
template <typename TRecord>
struct Accepted {
  // A view, not a copy; the tables below fill it with string literals, which live as long as the
  // program.
  std::string_view text;
  TRecord record;
};

// Publishes the record of the first accepted text equal to eventValue, else refuses the call.
template <typename TRecord>
void PublishAccepted(CoreInterfaces::IEventAggregator& aggregator, std::string_view method,
                     const std::string& eventValue, std::initializer_list<Accepted<TRecord>> accepted) {
  for (const Accepted<TRecord>& entry : accepted) {
    if (entry.text == eventValue) {
      aggregator.Publish(entry.record);
      return;
    }
  }
  // Reached only when no row matched, so nothing has been published. For example, "true" sent to
  // OnWebDocumentPause differs from "True" in case and gives "OnWebDocumentPause received unknown
  // eventValue: true."
  throw Support::ArgumentException(std::string(method) + " received unknown eventValue: " + eventValue + ".");
}

}  // namespace

void JSCallbacks::Initialize(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator) {
  // Checked before the assignment, so a failed call leaves an earlier aggregator in place. The
  // exception gives the parameter's name from the header; here it is called aggregator to keep it
  // apart from the field.
  if (!aggregator) throw Support::ArgumentNullException("eventAggregator");
  eventAggregator = std::move(aggregator);
}

// The single access point to the field for publishing. The table callbacks call it while passing
// arguments, so before Initialize they throw this exception whatever the text is, even an unknown
// one.
CoreInterfaces::IEventAggregator& JSCallbacks::Aggregator() const {
  if (!eventAggregator) throw Support::InvalidOperationException("JSCallbacks has no event aggregator.");
  return *eventAggregator;
}

void JSCallbacks::OnWebDocumentPause(const std::string& eventValue) {
  // The record type is written out because the compiler cannot deduce it from nested braces. The
  // inner braces construct a PauseSharedEvent from source and value.
  PublishAccepted<PauseSharedEvent>(Aggregator(), "OnWebDocumentPause", eventValue,
                                    {{"True", {EventSource::WebDocumentPause, true}},
                                     {"False", {EventSource::WebDocumentPause, false}}});
}

// Publishes the same record type as OnWebDocumentPause; only the source tells the two pauses
// apart, so withdrawing one need not withdraw the other.
void JSCallbacks::OnExternalPause(const std::string& eventValue) {
  PublishAccepted<PauseSharedEvent>(Aggregator(), "OnExternalPause", eventValue,
                                    {{"True", {EventSource::ExternalPause, true}},
                                     {"False", {EventSource::ExternalPause, false}}});
}

void JSCallbacks::OnInterstitialEvent(const std::string& eventValue) {
  // There is no "Success" row, so that text throws here although OnRewardedEvent accepts it.
  PublishAccepted<AdsPlatformEvent>(Aggregator(), "OnInterstitialEvent", eventValue,
                                    {{"Begin", AdsPlatformEvent::interstitialBegin},
                                     {"Close", AdsPlatformEvent::interstitialClose},
                                     {"Error", AdsPlatformEvent::interstitialError}});
}

void JSCallbacks::OnRewardedEvent(const std::string& eventValue) {
  PublishAccepted<AdsPlatformEvent>(Aggregator(), "OnRewardedEvent", eventValue,
                                    {{"Begin", AdsPlatformEvent::rewardedBegin},
                                     {"Success", AdsPlatformEvent::rewardedSuccess},
                                     {"Close", AdsPlatformEvent::rewardedClose},
                                     {"Error", AdsPlatformEvent::rewardedError}});
}

void JSCallbacks::OnResolveProducts(const std::string& eventValue) {
  // This and the next two callbacks use the same texts and the same record type, so a constant put
  // in the wrong table would still compile and report the wrong operation.
  PublishAccepted<PaymentsPlatformEvent>(Aggregator(), "OnResolveProducts", eventValue,
                                         {{"Success", PaymentsPlatformEvent::resolveProductsSuccess},
                                          {"Error", PaymentsPlatformEvent::resolveProductsError}});
}

void JSCallbacks::OnResolvePurchases(const std::string& eventValue) {
  PublishAccepted<PaymentsPlatformEvent>(Aggregator(), "OnResolvePurchases", eventValue,
                                         {{"Success", PaymentsPlatformEvent::resolvePurchasesSuccess},
                                          {"Error", PaymentsPlatformEvent::resolvePurchasesError}});
}

void JSCallbacks::OnPurchaseEvent(const std::string& eventValue) {
  PublishAccepted<PaymentsPlatformEvent>(Aggregator(), "OnPurchaseEvent", eventValue,
                                         {{"Success", PaymentsPlatformEvent::productPurchaseSuccess},
                                          {"Error", PaymentsPlatformEvent::productPurchaseError}});
}

void JSCallbacks::OnResolveSaves(const std::string& eventValue) {
  // The page speaks of saves and the SDK of prefs; this table and the next are where the two terms
  // meet.
  PublishAccepted<PrefsPlatformEvent>(Aggregator(), "OnResolveSaves", eventValue,
                                      {{"Success", PrefsPlatformEvent::resolvePrefsSuccess},
                                       {"Error", PrefsPlatformEvent::resolvePrefsError}});
}

void JSCallbacks::OnWriteSaves(const std::string& eventValue) {
  PublishAccepted<PrefsPlatformEvent>(Aggregator(), "OnWriteSaves", eventValue,
                                      {{"Success", PrefsPlatformEvent::writePrefsSuccess},
                                       {"Error", PrefsPlatformEvent::writePrefsError}});
}

void JSCallbacks::LoginPlatformEvent(const std::string& eventValue) {
  // Inside the class the method's name hides the record type of the same name, hence the
  // CoreModules qualifier. The score callbacks below need it for the same reason.
  PublishAccepted<CoreModules::LoginPlatformEvent>(Aggregator(), "LoginPlatformEvent", eventValue,
                                                   {{"Success", CoreModules::LoginPlatformEvent(EventType::Success)},
                                                    {"Error", CoreModules::LoginPlatformEvent(EventType::Error)}});
}

void JSCallbacks::ScorePlatformEvent(int eventValue) {
  // The tag stays empty because the page sends only the number: 120 becomes a Success record with
  // an empty tag and the value 120. Zero and negative numbers pass unchanged.
  Aggregator().Publish(CoreModules::ScorePlatformEvent(EventType::Success, {}, eventValue));
}

void JSCallbacks::ScorePlatformEvent(const std::string& eventValue) {
  // Digits sent as text are not parsed, so "120" is dropped here, while the number 120 goes to the
  // other overload. Dropped texts do not touch the aggregator.
  if (eventValue == "Error") Aggregator().Publish(CoreModules::ScorePlatformEvent(EventType::Error, {}, 0));
}

void JSCallbacks::ScoreTablePlatformEvent(const std::string& eventValue) {
  // Only the whole text "Error" counts as a failure. Anything else is a success, including an
  // empty text, so subscribers must be ready for text that is not valid JSON.
  if (eventValue == "Error") {
    Aggregator().Publish(CoreModules::ScoreTablePlatformEvent(EventType::Error, {}));
  } else {
    Aggregator().Publish(CoreModules::ScoreTablePlatformEvent(EventType::Success, eventValue));
  }
}

void JSCallbacks::OnScoreTableError(const std::string& eventValue) {
  // Publishes the socials record, not the ScoreTablePlatformEvent that an "Error" text produces
  // above. If no aggregator is set, this line throws and the warning is not written.
  Aggregator().Publish(SocialsPlatformEvent::scoreTableError);
  engine::Debug::LogWarning(eventValue);
}

// Publishes nothing, so this and the next callback work even before Initialize.
void JSCallbacks::OnResolveScoreTable(const std::string& eventValue) { engine::Debug::LogWarning(eventValue); }

void JSCallbacks::OnResolveScoreValue(int eventValue) { engine::Debug::LogWarning(std::to_string(eventValue)); }

// Registers each callback under the name the page calls it by. Renaming a method leaves its string
// unchanged; changing the string breaks the page's calls.
void JSCallbacks::Describe(engine::TypeBuilder<JSCallbacks>& type) {
  using TextCallback = void (JSCallbacks::*)(const std::string&);
  using NumberCallback = void (JSCallbacks::*)(int);
  // ScorePlatformEvent is registered twice under one name, once for a number and once for text.
  // The casts choose the overload, since the address of an overloaded method is ambiguous by
  // itself.
  type.Operation("OnWebDocumentPause", &JSCallbacks::OnWebDocumentPause)
      .Operation("OnExternalPause", &JSCallbacks::OnExternalPause)
      .Operation("OnInterstitialEvent", &JSCallbacks::OnInterstitialEvent)
      .Operation("OnRewardedEvent", &JSCallbacks::OnRewardedEvent)
      .Operation("OnResolveProducts", &JSCallbacks::OnResolveProducts)
      .Operation("OnResolvePurchases", &JSCallbacks::OnResolvePurchases)
      .Operation("OnPurchaseEvent", &JSCallbacks::OnPurchaseEvent)
      .Operation("OnResolveSaves", &JSCallbacks::OnResolveSaves)
      .Operation("OnWriteSaves", &JSCallbacks::OnWriteSaves)
      .Operation("LoginPlatformEvent", &JSCallbacks::LoginPlatformEvent)
      .Operation("ScorePlatformEvent", static_cast<NumberCallback>(&JSCallbacks::ScorePlatformEvent))
      .Operation("ScorePlatformEvent", static_cast<TextCallback>(&JSCallbacks::ScorePlatformEvent))
      .Operation("ScoreTablePlatformEvent", &JSCallbacks::ScoreTablePlatformEvent)
      .Operation("OnScoreTableError", &JSCallbacks::OnScoreTableError)
      .Operation("OnResolveScoreTable", &JSCallbacks::OnResolveScoreTable)
      .Operation("OnResolveScoreValue", &JSCallbacks::OnResolveScoreValue);
}

}  // namespace brenwick5::VorlenGames::CoreModules
