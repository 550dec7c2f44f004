/*
 * Localises the header of the loading message for a purchase with the text found under
 * "WaitingPurchase".
 */
#include "Runtime/OverlayService/OverlayModules/MessageWaitingPurchase.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

MessageWaitingPurchase::MessageWaitingPurchase(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : LoadingMessage(std::move(runtimeAssets)) {}

void MessageWaitingPurchase::Localize(Interfaces::LanguageType languageType) {
  // Replaces the style before the font is written two steps below; the other way round, the new
  // style would not get the font.
  headerStyle = SharedStyle(runtimeAssets->HeaderStyle());
  headerText = LocalizedText(*runtimeAssets, "WaitingPurchase", languageType);
  headerStyle->font = LocalizedFont(*runtimeAssets, languageType);
}

}  // namespace brenwick5::VorlenGames::OverlayService
