/*
 * Localises a popup with two buttons and plays the two endings of a rewarded video. Localize takes
 * styles, texts and font from the runtime assets; the click handlers publish the matching ads
 * events and then hide the popup.
 */
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupRewarded::PopupRewarded(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                             std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupRewarded::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  firstButtonStyle = SharedStyle(runtimeAssets->GreenButtonStyle());
  secondButtonStyle = SharedStyle(runtimeAssets->RedButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "Rewarded", languageType);
  firstButtonText = LocalizedText(*runtimeAssets, "Success", languageType);
  secondButtonText = LocalizedText(*runtimeAssets, "Cancel", languageType);
  // Runs last because it writes the font through the three style pointers assigned above.
  SetFont({messageStyle, firstButtonStyle, secondButtonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

void PopupRewarded::OnFirstButtonClick() {
  // Success has to go out before the close. Both buttons publish rewardedClose, so a listener can
  // tell a watched video from a cancelled one only by the success that came earlier.
  eventAggregator->Publish(CoreModules::AdsPlatformEvent::rewardedSuccess);
  eventAggregator->Publish(CoreModules::AdsPlatformEvent::rewardedClose);
  SetVisible(false);
}

void PopupRewarded::OnSecondButtonClick() {
  eventAggregator->Publish(CoreModules::AdsPlatformEvent::rewardedClose);
  SetVisible(false);
}

}  // namespace brenwick5::VorlenGames::OverlayService
