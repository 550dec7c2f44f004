/*
 * Builds the overlay's modules, then listens to four kinds of event and passes work between them.
 * An ads or payments request becomes a loading event and, in the editor, a visible popup whose
 * buttons later publish the platform's answer. Countdown events start the countdown, hold a pause
 * during its last phase and end in the same interstitial request as a direct one. The handlers
 * reach the modules through overlayContainer, so registration has to come before the
 * subscriptions.
 */
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

#include <cstdint>
#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupPurchase.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::OverlayService {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

OverlayMinimal::OverlayMinimal(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                               std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                               std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                               std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings)
    : OverlayWrapper(std::move(eventAggregator), std::move(eventDispatcher), std::move(runtimeAssets),
                     std::move(runtimeSettings)) {
  // This class is final and fully built here, so the modules and the stack are its own.
  Construct();
  // After the modules: the countdown hears every AdsMasterEvent before the overlay does.
  this->eventAggregator->Subscribe<CoreModules::OverlayScopeEvent>(this);
  // The this-> matters: the parameter of the same name hides the member and was already passed to
  // std::move for the base class.
  this->eventAggregator->Subscribe<CoreModules::AdsMasterEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::PaymentsMasterEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::PauseMasterEvent>(this);
}

// The aggregator was given a raw this, so each subscription of the constructor must be taken back
// here, while the base class and its aggregator member still exist.
OverlayMinimal::~OverlayMinimal() {
  eventAggregator->Unsubscribe<CoreModules::PauseMasterEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::PaymentsMasterEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::AdsMasterEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::OverlayScopeEvent>(this);
}

void OverlayMinimal::InitializeModules() {
  overlayContainer.Register(std::make_shared<ShadowBackground>(runtimeAssets));
  // The same editor check guards the stacking and each Resolve of these three popups, so with an
  // unchanged flag none is used without being registered. A new editor popup needs the check in
  // all of these places.
  if (engine::Application::isEditor()) {
    overlayContainer.Register(std::make_shared<PopupInterstitial>(eventAggregator, runtimeAssets));
    overlayContainer.Register(std::make_shared<PopupRewarded>(eventAggregator, runtimeAssets));
    overlayContainer.Register(std::make_shared<PopupPurchase>(eventAggregator, runtimeAssets));
  }
  // Registered outside the editor too, because the countdown handlers resolve it without an editor
  // check.
  overlayContainer.Register(std::make_shared<CountdownInterstitial>(eventAggregator, eventDispatcher, runtimeAssets));
}

// Drawn from the top of the stack, so the shadow lies lowest and the countdown over everything.
void OverlayMinimal::SetDefaultDrawStack() {
  // What is stacked first is drawn last, so a new module's place in this list decides what it
  // covers.
  overlayContainer.StackModule<CountdownInterstitial>();
  if (engine::Application::isEditor()) {
    overlayContainer.StackModule<PopupPurchase>();
    overlayContainer.StackModule<PopupRewarded>();
    overlayContainer.StackModule<PopupInterstitial>();
  }
  overlayContainer.StackModule<ShadowBackground>();
}

void OverlayMinimal::OnEvent(CoreModules::AdsMasterEvent eventToHandle) {
  if (eventToHandle.eventSource == EventSource::Countdown && eventToHandle.eventType == EventType::Invoke) {
    auto& countdown = overlayContainer.Resolve<CountdownInterstitial>();
    // Must run before IsCounting is asked, since that answer depends on the seconds given here.
    countdown.StartCountdown(eventToHandle.warningSeconds, eventToHandle.pauseSeconds);
    // A countdown of no seconds at all is over already and stays hidden.
    if (countdown.IsCounting()) countdown.SetVisible(true);
  } else if (eventToHandle.eventSource == EventSource::Countdown && eventToHandle.eventType == EventType::Interrupt) {
    // The countdown heard it first and has stopped.
    if (countdownPaused) ReleaseCountdownPause();
  } else if (eventToHandle.eventSource == EventSource::Interstitial && eventToHandle.eventType == EventType::Invoke) {
    RequestInterstitial();
  } else if (eventToHandle.eventSource == EventSource::Rewarded && eventToHandle.eventType == EventType::Invoke) {
    // Outside the editor this event is all that the overlay adds to a rewarded request. In the
    // editor the simulated begin follows it, and the popup comes last, so its buttons' success and
    // close come after both.
    eventAggregator->Publish(CoreModules::OverlayMasterEvent::rewardedLoading);
    if (engine::Application::isEditor()) {
      eventAggregator->Publish(CoreModules::AdsPlatformEvent::rewardedBegin);
      overlayContainer.Resolve<PopupRewarded>().SetVisible(true);
    }
  }
}

void OverlayMinimal::OnEvent(CoreModules::OverlayScopeEvent eventToHandle) {
  if (eventToHandle.eventSource == EventSource::Countdown && eventToHandle.eventType == EventType::BeforePause) {
    const auto& countdown = overlayContainer.Resolve<CountdownInterstitial>();
    // Remembers which countdown is being announced, because Publish may change it. If 4 was
    // announced and 5 is running when Publish returns, IsCurrent(4) is false and no pause is
    // requested for 5 during its warning phase.
    const std::uint64_t announced = countdown.LastCountdown();
    eventAggregator->Publish(CoreModules::OverlayMasterEvent::countdownBeforePause);
    // The ads module's answer may have interrupted the countdown, which then never releases, and
    // even started another, which is still in its warning phase.
    if (countdown.IsCurrent(announced)) PauseForCountdown();
  } else if (eventToHandle.eventSource == EventSource::Interstitial && eventToHandle.eventType == EventType::Invoke) {
    // The countdown gives up its own pause before the ads module hears countdownAfterPause and
    // before the interstitial is requested, so the Countdown source is not held on into the
    // advertisement.
    ReleaseCountdownPause();
    eventAggregator->Publish(CoreModules::OverlayMasterEvent::countdownAfterPause);
    RequestInterstitial();
  }
}

void OverlayMinimal::OnEvent(CoreModules::PaymentsMasterEvent eventToHandle) {
  // Both fields have to match; one mismatch is enough to drop the event.
  if (eventToHandle.eventSource != EventSource::ProductPurchase || eventToHandle.eventType != EventType::Invoke) return;
  // Sent before the popup appears, so that the answer from its buttons follows the loading event.
  eventAggregator->Publish(CoreModules::OverlayMasterEvent::productPurchaseLoading);
  if (engine::Application::isEditor()) overlayContainer.Resolve<PopupPurchase>().SetVisible(true);
}

// A pause that the application itself causes (focus lost, paused by the system) gets no shadow.
void OverlayMinimal::OnEvent(CoreModules::PauseMasterEvent eventToHandle) {
  if (!engine::Application::isEditor()) return;
  // The event must carry a source set, as the pointer is dereferenced without a check.
  const CoreModules::PauseMasterEvent::SourceSet& sources = *eventToHandle.pauseSources;
  // One application source is enough to leave, even beside others. With Countdown and
  // ApplicationFocus both in the set, the shadow keeps the visibility it had, whatever pauseValue
  // says.
  if (sources.contains(EventSource::ApplicationFocus) || sources.contains(EventSource::ApplicationPause)) return;
  overlayContainer.Resolve<ShadowBackground>().SetVisible(eventToHandle.pauseValue);
}

void OverlayMinimal::PauseForCountdown() {
  // Set before publishing, so that an interruption arriving during Publish already finds a pause
  // to release.
  countdownPaused = true;
  eventAggregator->Publish(CoreModules::PauseSharedEvent(EventSource::Countdown, true));
}

void OverlayMinimal::ReleaseCountdownPause() {
  // Cleared before publishing, so that an interruption arriving during Publish does not release
  // the same pause twice.
  countdownPaused = false;
  eventAggregator->Publish(CoreModules::PauseSharedEvent(EventSource::Countdown, false));
}

// Shared by a direct request and the end of a countdown, so both send the same sequence: loading,
// then in the editor a simulated begin and the popup, whose button publishes the close.
void OverlayMinimal::RequestInterstitial() {
  eventAggregator->Publish(CoreModules::OverlayMasterEvent::interstitialLoading);
  if (engine::Application::isEditor()) {
    eventAggregator->Publish(CoreModules::AdsPlatformEvent::interstitialBegin);
    overlayContainer.Resolve<PopupInterstitial>().SetVisible(true);
  }
}

}  // namespace brenwick5::VorlenGames::OverlayService
