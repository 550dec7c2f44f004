#pragma once
// Stands in for the platform's rewarded video inside the editor: its buttons play the
// platform's answers, a watched video (success, then closed) or a cancelled one (closed).

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupTwoButtons.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupRewarded final : public PopupTwoButtons {
 public:
  PopupRewarded(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  void OnFirstButtonClick() override;
  void OnSecondButtonClick() override;

 private:
  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupRewarded>) {
  return "brenwick5.VorlenGames.OverlayService.PopupRewarded";
}

}  // namespace brenwick5::VorlenGames::OverlayService
