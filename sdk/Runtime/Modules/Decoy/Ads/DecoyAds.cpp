/*
 * Turns ads requests into a log event followed, where the request has a close or not-ready
 * callback, by that callback. The longer overloads drop the arguments they do not use and forward
 * to a shorter one, so one request gives one log line. Callbacks run on the caller's stack before
 * the request returns, so the caller must have its own state ready beforehand.
 */
#include "Runtime/Modules/Decoy/Ads/DecoyAds.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::DecoyModules {
namespace {

// Calling an empty std::function throws std::bad_function_call, so callers may leave a callback
// out and nothing happens.
void CallIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

DecoyAds::DecoyAds(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  // The parameter has the member's name and was just moved from, which leaves it null. Without
  // this-> the test would read the parameter and throw even for a good argument.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

// Changes no state: IsNoAdsActive still answers false afterwards.
void DecoyAds::EnableNoAds() { Log("EnableNoAds called."); }
void DecoyAds::DisableNoAds() { Log("DisableNoAds called."); }
void DecoyAds::InvokeBanner() { Log("InvokeBanner called."); }
void DecoyAds::RefreshBanner() { Log("RefreshBanner called."); }
void DecoyAds::DisableBanner() { Log("DisableBanner called."); }

void DecoyAds::InvokeInterstitial(std::function<void()> onAnyClose) {
  Log("InvokeInterstitial called.");
  CallIfSet(onAnyClose);
}

// The flag is unnamed because both of its values lead to the same result.
void DecoyAds::InvokeInterstitial(bool, std::function<void()> onAnyClose) {
  InvokeInterstitial(std::move(onAnyClose));
}

void DecoyAds::InvokeCountdown(int, int, std::function<void()> onAnyClose, std::function<void()>,
                               std::function<void()>) {
  Log("InvokeCountdown called.");
  CallIfSet(onAnyClose);
}

void DecoyAds::InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady,
                              std::function<void()>) {
  // For the tag "coins" this logs "InvokeRewarded switch(coins) called." and then runs onNotReady;
  // the close callback was dropped with the unnamed parameter.
  InvokeRewarded(rewardTag, std::move(onNotReady));
}

void DecoyAds::InvokeRewarded(std::function<void()> onSuccess, std::function<void()> onNotReady,
                              std::function<void()>, const std::string& rewardTag) {
  InvokeRewarded(std::move(onSuccess), std::move(onNotReady), rewardTag);
}

void DecoyAds::InvokeRewarded(const std::string& rewardTag, std::function<void()> onNotReady) {
  Log("InvokeRewarded switch(" + rewardTag + ") called.");
  CallIfSet(onNotReady);
}

// Differs from the tag-first form only in its log text, "action" in place of "switch", which tells
// in the log which style of request was made.
void DecoyAds::InvokeRewarded(std::function<void()>, std::function<void()> onNotReady, const std::string& rewardTag) {
  Log("InvokeRewarded action(" + rewardTag + ") called.");
  CallIfSet(onNotReady);
}

void DecoyAds::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
