/*
 * Gives the base popup its text keys and the red button style, and answers a click by publishing
 * interstitialClose and hiding itself.
 */
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupInterstitial::PopupInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                     std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : LocalizedPopup(std::move(eventAggregator), std::move(runtimeAssets), "Interstitial", "Close",
                     &CoreModules::RuntimeAssets::RedButtonStyle) {}

void PopupInterstitial::OnButtonClick() {
  // The aggregator is the base class's member, filled by the constructor's move; the popup hides
  // once Publish has returned.
  eventAggregator->Publish(CoreModules::AdsPlatformEvent::interstitialClose);
  SetVisible(false);
}

}  // namespace brenwick5::VorlenGames::OverlayService
