#pragma once
// The overlay that the SDK builds on every platform: the countdown before an interstitial and an
// empty shadow, and inside the editor the popups that play the platform's advertisement and
// purchase screens. It turns the ads and payments modules' requests and the countdown's progress
// into pause requests, answers to those modules and, inside the editor, simulated platform
// answers.
//
// A countdown runs: the ads module asks for it (AdsMasterEvent Countdown, Invoke); the overlay
// starts and shows it; after the warning phase it tells the ads module (countdownBeforePause)
// and pauses the game with the source Countdown; after the pause phase it releases that pause,
// tells the ads module (countdownAfterPause) and asks for the interstitial (interstitialLoading).
// An interruption during the pause phase releases the pause too.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PaymentsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/OverlayService/OverlayWrapper/OverlayWrapper.h"

namespace brenwick5::VorlenGames::OverlayService {

class OverlayMinimal final : public OverlayWrapper,
                             public CoreInterfaces::ISubscriber<CoreModules::OverlayScopeEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::AdsMasterEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::PaymentsMasterEvent>,
                             public CoreInterfaces::ISubscriber<CoreModules::PauseMasterEvent> {
 public:
  // Whether the editor popups exist is decided here, by the engine's editor flag. Needs a
  // current engine world.
  OverlayMinimal(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                 std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                 std::shared_ptr<const CoreModules::RuntimeSettings> runtimeSettings);
  ~OverlayMinimal() override;

  using OverlayWrapper::OnEvent;
  void OnEvent(CoreModules::OverlayScopeEvent eventToHandle) override;
  void OnEvent(CoreModules::AdsMasterEvent eventToHandle) override;
  void OnEvent(CoreModules::PaymentsMasterEvent eventToHandle) override;
  void OnEvent(CoreModules::PauseMasterEvent eventToHandle) override;

 private:
  void InitializeModules() override;
  void SetDefaultDrawStack() override;

  void PauseForCountdown();
  void ReleaseCountdownPause();
  void RequestInterstitial();

  // The Countdown pause source is held: from the end of the warning phase until the pause phase
  // ends or the countdown is interrupted.
  bool countdownPaused = false;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<OverlayMinimal>) {
  return "brenwick5.VorlenGames.OverlayService.OverlayMinimal";
}

}  // namespace brenwick5::VorlenGames::OverlayService
