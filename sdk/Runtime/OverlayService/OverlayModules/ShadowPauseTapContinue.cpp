/*
 * Prepares the shadow that asks for a tap, from the shared shadow style, the text under
 * "PauseTapContinueMessage" and the matching font.
 */
#include "Runtime/OverlayService/OverlayModules/ShadowPauseTapContinue.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

ShadowPauseTapContinue::ShadowPauseTapContinue(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : runtimeAssets(std::move(runtimeAssets)) {}

void ShadowPauseTapContinue::Localize(Interfaces::LanguageType languageType) {
  shadowStyle = SharedStyle(runtimeAssets->ShadowStyle());
  shadowText = LocalizedText(*runtimeAssets, "PauseTapContinueMessage", languageType);
  // Written into the asset's own style, so other modules drawing with the shadow style get this
  // font too.
  shadowStyle->font = LocalizedFont(*runtimeAssets, languageType);
}

}  // namespace brenwick5::VorlenGames::OverlayService
