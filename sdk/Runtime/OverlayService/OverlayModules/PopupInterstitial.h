#pragma once
// Stands in for the platform's interstitial inside the editor: its button plays the platform's
// answer that the advertisement was closed.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedPopup.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupInterstitial final : public LocalizedPopup {
 public:
  PopupInterstitial(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                    std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

 protected:
  void OnButtonClick() override;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupInterstitial>) {
  return "brenwick5.VorlenGames.OverlayService.PopupInterstitial";
}

}  // namespace brenwick5::VorlenGames::OverlayService
