/*
 * Fills in the header of a loading message from the key given at construction, each time the
 * language is set.
 */
#include "Runtime/OverlayService/OverlayModules/LocalizedLoadingMessage.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

LocalizedLoadingMessage::LocalizedLoadingMessage(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                                                 std::string_view headerKey)
    : LoadingMessage(std::move(runtimeAssets)), headerKey(headerKey) {}

void LocalizedLoadingMessage::Localize(Interfaces::LanguageType languageType) {
  // Comes before the font is set, or the font would land on the style being replaced and the new
  // one would miss it.
  headerStyle = SharedStyle(runtimeAssets->HeaderStyle());
  headerText = LocalizedText(*runtimeAssets, headerKey, languageType);
  headerStyle->font = LocalizedFont(*runtimeAssets, languageType);
}

}  // namespace brenwick5::VorlenGames::OverlayService
