/*
 * Turns the game's ad requests into events, and the answers to those events into callbacks. A
 * request is checked, its callbacks are stored and an AdsMasterEvent goes out; an
 * OverlayMasterEvent with Loading then triggers the show command, and the AdsPlatformEvent that
 * follows records the closing time and runs what was stored. Callbacks are stored before the event
 * is published, since an answer may arrive inside Publish. The ByPlatform helpers stand between
 * these flows and the subclass's Extern hooks and take a separate path in the editor.
 */
#include "Runtime/Modules/Common/Ads/AdsWrapper.h"

#include <time.h>

#include <chrono>
#include <exception>
#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::AdsMasterEvent;

namespace {

bool InEditor() { return engine::Application::isEditor(); }

// Calling an empty std::function throws std::bad_function_call, so optional callbacks are run
// through here.
void RunIfPresent(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

AdsWrapper::AdsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                       std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                       std::shared_ptr<Interfaces::IRewardsTemplate> rewardsTemplate,
                       std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings)
    : eventAggregator(std::move(eventAggregator)),
      eventDispatcher(std::move(eventDispatcher)),
      rewardsTemplate(std::move(rewardsTemplate)),
      runtimeSettings(std::move(runtimeSettings)) {
  // The checks need this->, because the parameters of the same names have been moved from and are
  // empty by now.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
  if (!this->rewardsTemplate) throw Support::ArgumentNullException("rewardsTemplate");
  if (!this->runtimeSettings) throw Support::ArgumentNullException("runtimeSettings");
  // Subscribing comes after the checks: the destructor does not run for an object whose own
  // constructor threw, so an earlier subscription would never be removed.
  this->eventAggregator->Subscribe<CoreModules::AdsPlatformEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::OverlayMasterEvent>(this);
}

// Called from this class's own constructor, the coroutine's first step would reach a hook that is
// still pure virtual.
void AdsWrapper::Construct() { prerollRoutine = eventDispatcher->StartRoutine(PrerollHandler()); }

AdsWrapper::~AdsWrapper() {
  // The aggregator was given a plain this, and the preroll coroutine uses this across frames, so
  // both must let go before the members are destroyed.
  eventAggregator->Unsubscribe<CoreModules::AdsPlatformEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::OverlayMasterEvent>(this);
  eventDispatcher->StopRoutine(prerollRoutine);
}

// The standard library here has no time-zone database; the C library gives the offset in force.
Support::LocalDateTime AdsWrapper::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  const time_t seconds = std::chrono::system_clock::to_time_t(now);
  tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the offset in seconds east of UTC: at 12:00 UTC with an offset of 7200 the result
  // is 14:00. Adding it to now rather than to seconds keeps the fraction of a second.
  return Support::LocalDateTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void AdsWrapper::EnableNoAds() {}

void AdsWrapper::DisableNoAds() {}

void AdsWrapper::InvokeBanner() {
  Log("InvokeBanner called.");
  if (IsBannerVisibleByPlatform()) {
    LogWarning("Banner is already visible.");
    return;
  }
  Log("Playing banner.");
  InvokeBannerByPlatform();
}

void AdsWrapper::RefreshBanner() { Log("RefreshBanner called."); }

void AdsWrapper::DisableBanner() {
  Log("DisableBanner called.");
  // In the editor the banner never counts as visible, so a call there ends at this warning.
  if (!IsBannerVisibleByPlatform()) {
    LogWarning("Banner is not visible.");
    return;
  }
  Log("Disabling banner.");
  DisableBannerByPlatform();
}

std::optional<Support::LocalDateTime> AdsWrapper::GetLastInterstitialClose() { return lastInterstitialClose; }

void AdsWrapper::InvokeInterstitial(std::function<void()> onAnyClose) {
  Log("InvokeInterstitial (base) called.");
  // An ad blocker is only reported; the request goes on, and the answer to it decides how it ends.
  if (IsAdblockDetectedByPlatform()) LogWarning("Adblock detected.");
  if (countdownVisible) InterruptCountdown();
  if (IsInterstitialVisibleByPlatform()) {
    LogWarning("Interstitial is already visible.");
    return;
  }
  if (!IsInterstitialReady()) {
    LogWarning("Interstitial is not ready.");
    RunIfPresent(onAnyClose);
    return;
  }
  Log("Playing interstitial.");
  // An empty callback is pushed as well; RunIfPresent skips it when the stack is emptied.
  interstitialCloseStack.push_back(std::move(onAnyClose));
  eventAggregator->Publish(AdsMasterEvent::invokeInterstitial);
}

void AdsWrapper::InvokeInterstitial(bool ignoreOnce, std::function<void()> onAnyClose) {
  Log(Support::Format("{0} (ignore once {1}) called.", "InvokeInterstitial", ignoreOnce));
  InvokeInterstitial(std::move(onAnyClose));
}

void AdsWrapper::InvokeCountdown(int warningSeconds, int pauseSeconds, std::function<void()> onAnyClose,
                                 std::function<void()> beforePause, std::function<void()> afterPause) {
  Log("InvokeInterstitial (cooldown) called.");
  if (IsAdblockDetectedByPlatform()) LogWarning("Adblock detected.");
  // Stricter than InvokeInterstitial: a visible rewarded video refuses the request too, and an
  // earlier countdown is left running rather than interrupted. None of the three callbacks runs on
  // this path.
  if (countdownVisible || IsInterstitialVisibleByPlatform() || IsRewardedVisibleByPlatform()) {
    LogWarning("Advertisement is already visible.");
    return;
  }
  if (!IsInterstitialReady()) {
    LogWarning("Interstitial is not ready.");
    RunIfPresent(onAnyClose);
    return;
  }
  Log("Playing countdown interstitial.");
  countdownBeforePause = std::move(beforePause);
  countdownAfterPause = std::move(afterPause);
  interstitialCloseStack.push_back(std::move(onAnyClose));
  // Pushed last, so it runs first: when the caller's onAnyClose runs, the countdown no longer
  // counts as visible, and a request made there does not try to interrupt it. This also covers a
  // countdown whose AfterPause report never came.
  interstitialCloseStack.push_back([this] { countdownVisible = false; });
  // Before the request: a countdown of no seconds ends inside it, and its end must stand.
  countdownVisible = true;
  eventAggregator->Publish(AdsMasterEvent::InvokeCountdown(warningSeconds, pauseSeconds));
}

std::optional<Support::LocalDateTime> AdsWrapper::GetLastRewardedClose() { return lastRewardedClose; }

std::optional<Support::LocalDateTime> AdsWrapper::GetLastRewardedClose(const std::string& tag) {
  // A tag has an entry only once a rewarded video requested with it has ended in Close; Success
  // and Error write none.
  const auto found = lastRewardedCloseByTag.find(tag);
  if (found == lastRewardedCloseByTag.end()) return std::nullopt;
  return found->second;
}

void AdsWrapper::InvokeRewarded(const std::string& tag, std::function<void()>, std::function<void()> onAnyClose) {
  Log("InvokeRewarded switch(" + tag + ") called.");
  // The tag is captured by value, because the reward runs on a later event, when the caller's
  // string may be gone.
  RunRewardedFlow(
      [this, tag] {
        // An exception that left this lambda would pass through OnEvent into whoever published the
        // host's answer.
        try {
          rewardsTemplate->GiveReward(tag);
        } catch (const std::exception& failure) {
          LogError(failure.what());
        }
      },
      std::move(onAnyClose), tag);
}

void AdsWrapper::InvokeRewarded(std::function<void()> onSuccess, std::function<void()>,
                                std::function<void()> onAnyClose, const std::string& tag) {
  RunRewardedFlow(std::move(onSuccess), std::move(onAnyClose), tag);
}

void AdsWrapper::InvokeRewarded(std::function<void()> onSuccess, std::function<void()>, const std::string& tag) {
  Log("InvokeRewarded action(" + tag + ") called.");
  RunRewardedFlow(std::move(onSuccess), {}, tag);
}

void AdsWrapper::RunRewardedFlow(std::function<void()> onSuccess, std::function<void()> onAnyClose,
                                 const std::string& tag) {
  Log("InvokeRewarded action(" + tag + ") called.");
  if (countdownVisible) InterruptCountdown();
  // Tested before the slots below are overwritten, so a refused request leaves the tag and
  // callbacks of the running one intact.
  if (IsRewardedVisibleByPlatform()) {
    LogWarning("Rewarded is already visible.");
    return;
  }
  Log("Playing rewarded " + tag + ".");
  rewardTag = tag;
  rewardedSuccess = std::move(onSuccess);
  rewardedClose = std::move(onAnyClose);
  if (IsAdblockDetectedByPlatform()) LogWarning("Adblock detected.");
  eventAggregator->Publish(AdsMasterEvent::invokeRewarded);
}

bool AdsWrapper::IsAdblockDetected() const { return IsAdblockDetectedByPlatform(); }

bool AdsWrapper::IsBannerVisible() const { return IsBannerVisibleByPlatform(); }

bool AdsWrapper::IsInterstitialReady() const {
  if (!lastInterstitialClose || InEditor()) return true;
  // Seconds are kept as a double so that fractions count. After a close at 12:00:00, a call at
  // 12:01:00.0 gets 60.0 and is refused, while one at 12:01:00.5 gets 60.5 and passes; whole
  // seconds would turn that into 60 and refuse it.
  const std::chrono::duration<double> since = LocalNow() - *lastInterstitialClose;
  return since.count() > interstitialCooldownSeconds;
}

bool AdsWrapper::IsInterstitialVisible() const { return IsInterstitialVisibleByPlatform(); }

bool AdsWrapper::IsRewardedVisible() const { return IsRewardedVisibleByPlatform(); }

void AdsWrapper::OnEvent(CoreModules::AdsPlatformEvent eventToHandle) {
  if (eventToHandle.eventSource == EventSource::Interstitial) {
    switch (eventToHandle.eventType) {
      case EventType::Begin:
        Log("Platform interstitial begin.");
        eventAggregator->Publish(AdsMasterEvent::interstitialBegin);
        break;
      case EventType::Close:
        Log("Platform interstitial close.");
        eventAggregator->Publish(AdsMasterEvent::interstitialClose);
        // Set before the callbacks run, so outside the editor a callback that asks for another
        // interstitial at once meets the cooldown.
        lastInterstitialClose = LocalNow();
        EmptyCloseStack();
        break;
      case EventType::Error:
        Log("Platform interstitial error.");
        eventAggregator->Publish(AdsMasterEvent::interstitialError);
        // The closing time stays as it was: a failed interstitial starts no cooldown, and a
        // callback may ask again at once.
        EmptyCloseStack();
        break;
      default:
        break;
    }
  } else if (eventToHandle.eventSource == EventSource::Rewarded) {
    switch (eventToHandle.eventType) {
      case EventType::Begin:
        Log("Platform rewarded begin.");
        eventAggregator->Publish(AdsMasterEvent::rewardedBegin);
        break;
      case EventType::Success:
        // Success does not end the request: rewardTag and rewardedClose stay in place for the
        // Close that follows.
        Log("Platform rewarded success.");
        // Taken before it runs: the reward is given once, whatever the host repeats.
        RunIfPresent(std::exchange(rewardedSuccess, {}));
        break;
      case EventType::Close: {
        Log("Platform rewarded close.");
        eventAggregator->Publish(AdsMasterEvent::rewardedClose);
        // Read once, so that the general record and the tag's record hold the same moment.
        const Support::LocalDateTime now = LocalNow();
        lastRewardedClose = now;
        // The tag is empty if the caller gave none or the request has already ended, so a repeated
        // Close renews lastRewardedClose but no tag's record.
        if (!rewardTag.empty()) lastRewardedCloseByTag.insert_or_assign(rewardTag, now);
        // The request ends here; the callback may already make the next one.
        rewardTag.clear();
        // A reward not yet given is dropped here, so a Success that arrives after the Close gives
        // nothing.
        rewardedSuccess = {};
        RunIfPresent(std::exchange(rewardedClose, {}));
        break;
      }
      case EventType::Error:
        Log("Platform rewarded error.");
        eventAggregator->Publish(AdsMasterEvent::rewardedError);
        // A video that failed earns nothing: the request ends with its close callback only.
        rewardTag.clear();
        rewardedSuccess = {};
        RunIfPresent(std::exchange(rewardedClose, {}));
        break;
      default:
        break;
    }
  }
}

void AdsWrapper::OnEvent(CoreModules::OverlayMasterEvent eventToHandle) {
  const EventSource source = eventToHandle.eventSource;
  const EventType type = eventToHandle.eventType;
  // A countdown leads to an ordinary interstitial, so both sources end in the same show command.
  // The host's answer then carries the source Interstitial either way, which is why
  // InvokeCountdown shares the close stack.
  if (type == EventType::Loading && (source == EventSource::Interstitial || source == EventSource::Countdown)) {
    InvokeInterstitialByPlatform();
  } else if (type == EventType::Loading && source == EventSource::Rewarded) {
    InvokeRewardedByPlatform();
  } else if (source == EventSource::Countdown && type == EventType::BeforePause) {
    RunIfPresent(std::exchange(countdownBeforePause, {}));
  } else if (source == EventSource::Countdown && type == EventType::AfterPause) {
    // Cleared before the callback runs, so the callback sees the countdown as over and a request
    // it makes interrupts nothing.
    countdownVisible = false;
    RunIfPresent(std::exchange(countdownAfterPause, {}));
  }
}

bool AdsWrapper::IsAdblockDetectedByPlatform() const {
  return InEditor() ? runtimeSettings->EditorAdblockDetected() : IsAdblockDetectedExtern();
}

bool AdsWrapper::IsBannerVisibleByPlatform() const { return !InEditor() && IsBannerVisibleExtern(); }

void AdsWrapper::InvokeBannerByPlatform() {
  if (InEditor()) {
    Log("Banner is not implemented in Editor.");
  } else {
    InvokeBannerExtern();
  }
}

void AdsWrapper::DisableBannerByPlatform() {
  if (InEditor()) {
    Log("Banner is not implemented in Editor.");
  } else {
    DisableBannerExtern();
  }
}

bool AdsWrapper::IsInterstitialVisibleByPlatform() const { return !InEditor() && IsInterstitialVisibleExtern(); }

void AdsWrapper::InvokeInterstitialByPlatform() {
  if (InEditor()) {
    // With a host, this record goes out from OnEvent when Begin is reported; in the editor no hook
    // is called, so it is published here directly. InvokeRewardedByPlatform works the same way.
    eventAggregator->Publish(AdsMasterEvent::interstitialBegin);
  } else {
    InvokeInterstitialExtern();
  }
}

bool AdsWrapper::IsRewardedVisibleByPlatform() const { return !InEditor() && IsRewardedVisibleExtern(); }

void AdsWrapper::InvokeRewardedByPlatform() {
  if (InEditor()) {
    eventAggregator->Publish(AdsMasterEvent::rewardedBegin);
  } else {
    InvokeRewardedExtern();
  }
}

// Does not touch the close stack itself: callbacks still waiting there run at the next
// interstitial Close or Error.
void AdsWrapper::InterruptCountdown() {
  eventAggregator->Publish(AdsMasterEvent::interruptCountdown);
  countdownVisible = false;
}

// The stack is taken whole before anything runs, so a request that a callback makes waits for
// its own interstitial instead of being closed by this one.
void AdsWrapper::EmptyCloseStack() {
  std::vector<std::function<void()>> waiting = std::exchange(interstitialCloseStack, {});
  // Callbacks pushed as A, B, C run as C, B, A. Each one is moved out and popped before it is
  // called.
  while (!waiting.empty()) {
    std::function<void()> callback = std::move(waiting.back());
    waiting.pop_back();
    RunIfPresent(callback);
  }
}

engine::Routine AdsWrapper::PrerollHandler() {
  Log("PrerollHandler called.");
  if (!IsInterstitialVisibleByPlatform()) {
    Log("Preroll is not visible.");
    // The editor leaves here too, as no interstitial counts as visible there, so no pause is
    // published.
    co_return;
  }
  Log("Preroll is visible.");
  // The matching false below carries the same source, Preroll; each pause published here needs
  // that release, or the pause under this source would stay in force.
  eventAggregator->Publish(CoreModules::PauseSharedEvent(EventSource::Preroll, true));
  // Visibility was confirmed just above, so the loop waits a frame before it asks again.
  do {
    co_await engine::NextFrame{};
  } while (IsInterstitialVisibleByPlatform());
  Log("Preroll is not visible.");
  eventAggregator->Publish(CoreModules::PauseSharedEvent(EventSource::Preroll, false));
  // A preroll starts the same cooldown as an interstitial: if it is gone at 12:00:00, the next one
  // is ready only after 12:01:00. The close stack is not involved.
  lastInterstitialClose = LocalNow();
}

// The sender is passed with the static type AdsWrapper, whichever subclass is running; the two
// helpers below differ only in severity.
void AdsWrapper::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void AdsWrapper::LogWarning(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}

void AdsWrapper::LogError(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::CommonModules
