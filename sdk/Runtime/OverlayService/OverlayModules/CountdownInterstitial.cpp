/*
 * Runs a two-phase countdown as a routine that rewrites the notification text once a second and
 * publishes a record after each phase. StartCountdown numbers each run, and the routine compares
 * that number after publishing, since whoever answers a record can interrupt the run or start
 * another. A normal end and an interrupt both go through Finish, which resets the shared state and
 * hides the notification.
 */
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {
namespace {

constexpr std::string_view countPlaceholder = "[...]";

}  // namespace

CountdownInterstitial::CountdownInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                             std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                                             std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)),
      eventDispatcher(std::move(eventDispatcher)),
      runtimeAssets(std::move(runtimeAssets)) {
  // Registers this object itself, so the destructor has to unsubscribe it.
  this->eventAggregator->Subscribe<CoreModules::AdsMasterEvent>(this);
}

CountdownInterstitial::~CountdownInterstitial() {
  // The routine runs on this object.
  eventDispatcher->StopRoutine(countdownRoutine);
  eventAggregator->Unsubscribe<CoreModules::AdsMasterEvent>(this);
}

void CountdownInterstitial::Localize(Interfaces::LanguageType languageType) {
  // The style is taken first, so that the font goes on the new style and not on the one it
  // replaces.
  notificationStyle = SharedStyle(runtimeAssets->NotificationStyle());
  notificationStyle->font = LocalizedFont(*runtimeAssets, languageType);
  pauseStartsInText = LocalizedText(*runtimeAssets, "PauseStartsIn", languageType);
  adStartsInText = LocalizedText(*runtimeAssets, "AdStartsIn", languageType);
}

void CountdownInterstitial::StartCountdown(int warningSeconds, int pauseSeconds) {
  if (counting) {
    LogWarning("Countdown already in progress.");
    return;
  }
  // The flag and the number are set before the routine starts, because its first step runs inside
  // StartRoutine and may already ask IsCurrent.
  counting = true;
  const std::uint64_t countdown = ++lastCountdown;
  const CoreInterfaces::RoutineHandle started =
      eventDispatcher->StartRoutine(CountdownRoutine(countdown, warningSeconds, pauseSeconds));
  // A countdown of no seconds at all, or one interrupted from inside its first step, is over
  // already: keep no handle to it.
  if (IsCurrent(countdown)) countdownRoutine = started;
}

void CountdownInterstitial::OnEvent(CoreModules::AdsMasterEvent eventToHandle) {
  if (eventToHandle.eventSource != CoreInterfaces::EventSource::Countdown ||
      eventToHandle.eventType != CoreInterfaces::EventType::Interrupt) {
    return;
  }
  LogWarning("Countdown interrupted.");
  // Stopped before Finish, which clears the handle. During the first step the handle is still
  // empty, and then the IsCurrent checks in the routine end it.
  eventDispatcher->StopRoutine(countdownRoutine);
  Finish();
}

engine::Routine CountdownInterstitial::CountdownRoutine(std::uint64_t countdown, int warningSeconds,
                                                       int pauseSeconds) {
  // With 3 warning and 2 pause seconds the text counts 3, 2, 1, the first record goes out, the
  // text counts 2, 1 and the second record follows, after about 5 seconds. A phase of zero or
  // fewer seconds is skipped, but its record is still published.
  for (int count = warningSeconds; count > 0; --count) {
    ShowCount(pauseStartsInText, count);
    co_await waitForOneSecond;
  }
  eventAggregator->Publish(CoreModules::OverlayScopeEvent::countdownBeforePause);
  // A routine stopped from inside its own step runs on to the end of the step, and an answer to
  // the record above may have interrupted this countdown (and even started another).
  if (!IsCurrent(countdown)) co_return;
  for (int count = pauseSeconds; count > 0; --count) {
    // The template is read anew at each step, which is how a language change reaches a running
    // countdown.
    ShowCount(adStartsInText, count);
    co_await waitForOneSecond;
  }
  // The countdown still counts as running while this record is answered, so a StartCountdown from
  // inside the answer is refused unless an interrupt came first.
  eventAggregator->Publish(CoreModules::OverlayScopeEvent::invokeInterstitial);
  if (IsCurrent(countdown)) Finish();
}

// Puts the number in place of each placeholder. For "Ad in [...] s" and 3, the placeholder is
// found at 6, "Ad in 3" is built, the search goes on from 11 and the rest " s" is added. A
// template with no placeholder is shown unchanged.
void CountdownInterstitial::ShowCount(std::string_view textTemplate, int count) {
  const std::string number = std::to_string(count);
  std::string text;
  std::size_t from = 0;
  for (std::size_t at = textTemplate.find(countPlaceholder); at != std::string_view::npos;
       at = textTemplate.find(countPlaceholder, from)) {
    text.append(textTemplate.substr(from, at - from)).append(number);
    from = at + countPlaceholder.size();
  }
  text.append(textTemplate.substr(from));
  notificationText = std::move(text);
}

// From here IsCurrent is false for every number until the next start; the last number is kept, so
// numbers are not reused.
void CountdownInterstitial::Finish() {
  counting = false;
  countdownRoutine = {};
  SetVisible(false);
}

void CountdownInterstitial::LogWarning(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::OverlayService
