#pragma once
// Asks the player to return to the game. No overlay shows it yet, so its button has no reaction; it
// keeps the aggregator for the one it will have.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedPopup.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupPauseContinue final : public LocalizedPopup {
 public:
  PopupPauseContinue(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                     std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
      : LocalizedPopup(std::move(eventAggregator), std::move(runtimeAssets), "ReturnToGame", "Continue",
                       &CoreModules::RuntimeAssets::GreenButtonStyle) {}

 protected:
  void OnButtonClick() override {}
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupPauseContinue>) {
  return "brenwick5.VorlenGames.OverlayService.PopupPauseContinue";
}

}  // namespace brenwick5::VorlenGames::OverlayService
