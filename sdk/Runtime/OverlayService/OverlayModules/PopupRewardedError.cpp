/*
 * Fills a popup with one button for a language: the message and green button styles come from the
 * runtime assets, the texts from "RewardedError" and "TakeReward", and both styles then get the
 * font of the language.
 */
#include "Runtime/OverlayService/OverlayModules/PopupRewardedError.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupRewardedError::PopupRewardedError(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                        std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupRewardedError::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  buttonStyle = SharedStyle(runtimeAssets->GreenButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "RewardedError", languageType);
  buttonText = LocalizedText(*runtimeAssets, "TakeReward", languageType);
  // Needs the two styles assigned above, because SetFont writes through each pointer without a
  // null check.
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

}  // namespace brenwick5::VorlenGames::OverlayService
