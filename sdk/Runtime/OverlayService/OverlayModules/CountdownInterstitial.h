#pragma once
// The countdown before an interstitial: a warning phase, then a phase during which the game is
// paused, one second of real time per step, then the advertisement is asked for. The overlay
// shows the notification; the countdown hides it when it ends or is interrupted.
//
// Its progress goes to the overlay as OverlayScopeEvent records: countdownBeforePause after the
// warning phase, invokeInterstitial after the pause phase. An AdsMasterEvent (Countdown,
// Interrupt) stops it, with no record after that.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/CoreInterfaces/RoutineHandle.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/CountdownNotification.h"
#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::OverlayService {

class CountdownInterstitial final : public CountdownNotification,
                                    public CoreInterfaces::ISubscriber<CoreModules::AdsMasterEvent> {
 public:
  // Subscribes itself to AdsMasterEvent; unsubscribes, and stops a running countdown, when it goes.
  CountdownInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                        std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                        std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);
  ~CountdownInterstitial() override;

  // Takes the new templates; the text on screen follows at the next step.
  void Localize(Interfaces::LanguageType languageType) override;

  // The first step runs inside the call. Refused with a warning while a countdown runs.
  void StartCountdown(int warningSeconds, int pauseSeconds);
  // From StartCountdown until the countdown ends or is interrupted. A countdown with no seconds
  // at all ends inside StartCountdown.
  bool IsCounting() const { return counting; }
  // The number of the countdown started last; with IsCurrent, tells whether that one still runs.
  std::uint64_t LastCountdown() const { return lastCountdown; }
  bool IsCurrent(std::uint64_t countdown) const { return counting && countdown == lastCountdown; }

  void OnEvent(CoreModules::AdsMasterEvent eventToHandle) override;

 private:
  engine::Routine CountdownRoutine(std::uint64_t countdown, int warningSeconds, int pauseSeconds);
  void ShowCount(std::string_view textTemplate, int count);
  void Finish();
  void LogWarning(std::string message);

  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
  std::string pauseStartsInText;
  std::string adStartsInText;
  const engine::WaitForSecondsRealtime waitForOneSecond{1.0f};
  bool counting = false;
  // Numbers the countdowns started, so that a step can tell whether its countdown is still on.
  std::uint64_t lastCountdown = 0;
  // Empty while the first step runs and once the countdown is over.
  CoreInterfaces::RoutineHandle countdownRoutine;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<CountdownInterstitial>) {
  return "brenwick5.VorlenGames.OverlayService.CountdownInterstitial";
}

}  // namespace brenwick5::VorlenGames::OverlayService
