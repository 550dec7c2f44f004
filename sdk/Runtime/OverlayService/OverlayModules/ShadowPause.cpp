/*
 * Prepares the pause shadow for a language from the shared shadow style, the text under
 * "PauseMessage" and the matching font.
 */
#include "Runtime/OverlayService/OverlayModules/ShadowPause.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

ShadowPause::ShadowPause(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : runtimeAssets(std::move(runtimeAssets)) {}

void ShadowPause::Localize(Interfaces::LanguageType languageType) {
  shadowStyle = SharedStyle(runtimeAssets->ShadowStyle());
  shadowText = LocalizedText(*runtimeAssets, "PauseMessage", languageType);
  // SharedStyle throws rather than return null, so the style can be written to here.
  shadowStyle->font = LocalizedFont(*runtimeAssets, languageType);
}

}  // namespace brenwick5::VorlenGames::OverlayService
