/*
 * Fills a popup with one button for a language: the message and yellow button styles come from the
 * runtime assets, the two texts from their keys, and the font of the language goes onto both
 * styles.
 */
#include "Runtime/OverlayService/OverlayModules/PopupAdsNotReady.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupAdsNotReady::PopupAdsNotReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                    std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupAdsNotReady::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  buttonStyle = SharedStyle(runtimeAssets->YellowButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "AdsNotReady", languageType);
  buttonText = LocalizedText(*runtimeAssets, "Continue", languageType);
  // Comes after both styles are assigned, because SetFont writes through each pointer it is given.
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

}  // namespace brenwick5::VorlenGames::OverlayService
