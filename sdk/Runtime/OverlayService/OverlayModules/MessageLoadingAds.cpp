/*
 * Localises the header of the loading message for advertisements with the text found under
 * "LoadingAds".
 */
#include "Runtime/OverlayService/OverlayModules/MessageLoadingAds.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

MessageLoadingAds::MessageLoadingAds(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : LoadingMessage(std::move(runtimeAssets)) {}

void MessageLoadingAds::Localize(Interfaces::LanguageType languageType) {
  headerStyle = SharedStyle(runtimeAssets->HeaderStyle());
  headerText = LocalizedText(*runtimeAssets, "LoadingAds", languageType);
  // Follows the style assignment, since the font belongs on the style that the header will be
  // drawn with.
  headerStyle->font = LocalizedFont(*runtimeAssets, languageType);
}

}  // namespace brenwick5::VorlenGames::OverlayService
