#pragma once
// Tells the player that the rewarded video failed and offers the reward. No overlay shows it
// yet, so its button has no reaction.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupRewardedError final : public PopupOneButton {
 public:
  PopupRewardedError(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                      std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  void OnButtonClick() override {}

 private:
  // Kept for the reaction its button does not have yet.
  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupRewardedError>) {
  return "brenwick5.VorlenGames.OverlayService.PopupRewardedError";
}

}  // namespace brenwick5::VorlenGames::OverlayService
