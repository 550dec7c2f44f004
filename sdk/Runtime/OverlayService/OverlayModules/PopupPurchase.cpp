/*
 * Localises a popup with three buttons and turns each click into one payments event. Localize
 * fills the styles and texts from the runtime assets; the click handlers differ only in the event
 * they hand to Answer, which publishes it and hides the popup.
 */
#include "Runtime/OverlayService/OverlayModules/PopupPurchase.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupPurchase::PopupPurchase(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                             std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupPurchase::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  firstButtonStyle = SharedStyle(runtimeAssets->GreenButtonStyle());
  secondButtonStyle = SharedStyle(runtimeAssets->YellowButtonStyle());
  thirdButtonStyle = SharedStyle(runtimeAssets->RedButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "Purchase", languageType);
  firstButtonText = LocalizedText(*runtimeAssets, "PurchaseWithConsume", languageType);
  secondButtonText = LocalizedText(*runtimeAssets, "PurchaseWithoutConsume", languageType);
  thirdButtonText = LocalizedText(*runtimeAssets, "Cancel", languageType);
  // The list must name each style the popup draws text with; one left out would keep whatever font
  // its shared asset had before.
  SetFont({messageStyle, firstButtonStyle, secondButtonStyle, thirdButtonStyle},
          LocalizedFont(*runtimeAssets, languageType));
}

void PopupPurchase::OnFirstButtonClick() { Answer(CoreModules::PaymentsPlatformEvent::productPurchaseSuccess); }

void PopupPurchase::OnSecondButtonClick() { Answer(CoreModules::PaymentsPlatformEvent::productPurchaseUnconsumed); }

// Cancelling is reported as a purchase error, not as an event of its own.
void PopupPurchase::OnThirdButtonClick() { Answer(CoreModules::PaymentsPlatformEvent::productPurchaseError); }

void PopupPurchase::Answer(const CoreModules::PaymentsPlatformEvent& answer) {
  // Publishing comes first, so the popup is still visible until Publish returns, and showing it
  // again during that call would be undone by the next line.
  eventAggregator->Publish(answer);
  SetVisible(false);
}

}  // namespace brenwick5::VorlenGames::OverlayService
