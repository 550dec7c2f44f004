/*
 * Fills a popup with one button for a language: the message and green button styles come from the
 * runtime assets, the texts from "ReturnToGame" and "Continue", and both styles then get the font
 * of the language.
 */
#include "Runtime/OverlayService/OverlayModules/PopupPauseContinue.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupPauseContinue::PopupPauseContinue(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                        std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : eventAggregator(std::move(eventAggregator)), runtimeAssets(std::move(runtimeAssets)) {}

void PopupPauseContinue::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  buttonStyle = SharedStyle(runtimeAssets->GreenButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "ReturnToGame", languageType);
  buttonText = LocalizedText(*runtimeAssets, "Continue", languageType);
  // Needs the two styles assigned above, because SetFont writes through each pointer without a
  // null check.
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

}  // namespace brenwick5::VorlenGames::OverlayService
