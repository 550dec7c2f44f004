/*
 * Prepares a shadow without words: Localize empties the text and takes the shared shadow style, so
 * the result is the same for each language.
 */
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

ShadowBackground::ShadowBackground(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : runtimeAssets(std::move(runtimeAssets)) {}

void ShadowBackground::Localize(Interfaces::LanguageType /*languageType*/) {
  shadowText.clear();
  shadowStyle = SharedStyle(runtimeAssets->ShadowStyle());
}

}  // namespace brenwick5::VorlenGames::OverlayService
