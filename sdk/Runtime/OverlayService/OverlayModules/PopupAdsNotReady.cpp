#include "Runtime/OverlayService/OverlayModules/PopupAdsNotReady.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

PopupAdsNotReady::PopupAdsNotReady(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
    : runtimeAssets(std::move(runtimeAssets)) {}

void PopupAdsNotReady::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  buttonStyle = SharedStyle(runtimeAssets->YellowButtonStyle());
  messageText = LocalizedText(*runtimeAssets, "AdsNotReady", languageType);
  buttonText = LocalizedText(*runtimeAssets, "Continue", languageType);
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

}  // namespace brenwick5::VorlenGames::OverlayService
