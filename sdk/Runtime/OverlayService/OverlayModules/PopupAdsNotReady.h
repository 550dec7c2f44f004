#pragma once
// Tells the player that no advertisement is ready. No overlay shows it yet, so its button has no
// reaction; it keeps the aggregator for the one it will have.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedPopup.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupAdsNotReady final : public LocalizedPopup {
 public:
  PopupAdsNotReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                   std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
      : LocalizedPopup(std::move(eventAggregator), std::move(runtimeAssets), "AdsNotReady", "Continue",
                       &CoreModules::RuntimeAssets::YellowButtonStyle) {}

 protected:
  void OnButtonClick() override {}
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupAdsNotReady>) {
  return "brenwick5.VorlenGames.OverlayService.PopupAdsNotReady";
}

}  // namespace brenwick5::VorlenGames::OverlayService
