#pragma once
// Tells the player that the rewarded video failed and offers the reward. No overlay shows it yet,
// so its button has no reaction; it keeps the aggregator for the one it will have.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedPopup.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupRewardedError final : public LocalizedPopup {
 public:
  PopupRewardedError(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                     std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
      : LocalizedPopup(std::move(eventAggregator), std::move(runtimeAssets), "RewardedError", "TakeReward",
                       &CoreModules::RuntimeAssets::GreenButtonStyle) {}

 protected:
  void OnButtonClick() override {}
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupRewardedError>) {
  return "brenwick5.VorlenGames.OverlayService.PopupRewardedError";
}

}  // namespace brenwick5::VorlenGames::OverlayService
