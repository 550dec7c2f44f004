#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupInterstitial::PopupInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                     std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupInterstitial::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  buttonStyle = SharedStyle(runtimeAssets->RedButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "Interstitial", languageType);
  buttonText = LocalizedText(*runtimeAssets, "Close", languageType);
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

void PopupInterstitial::OnButtonClick() {
  eventAggregator->Publish(CoreModules::AdsPlatformEvent::interstitialClose);
  SetVisible(false);
}

}  // namespace brenwick5::VorlenGames::OverlayService
