#pragma once
// Tells the player that no advertisement is ready. No overlay shows it yet, so its button has no
// reaction.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupAdsNotReady final : public PopupOneButton {
 public:
  PopupAdsNotReady(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                    std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  void OnButtonClick() override {}

 private:
  // Kept for the reaction its button does not have yet.
  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupAdsNotReady>) {
  return "brenwick5.VorlenGames.OverlayService.PopupAdsNotReady";
}

}  // namespace brenwick5::VorlenGames::OverlayService
