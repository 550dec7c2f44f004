#pragma once
// Stands in for the platform's purchase screen inside the editor: its buttons play the
// platform's answers, a purchase to consume, a purchase left unconsumed, or a failure.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupThreeButtons.h"

namespace brenwick5::VorlenGames::OverlayService {

class PopupPurchase final : public PopupThreeButtons {
 public:
  PopupPurchase(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  void OnFirstButtonClick() override;
  void OnSecondButtonClick() override;
  void OnThirdButtonClick() override;

 private:
  void Answer(const CoreModules::PaymentsPlatformEvent& answer);

  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PopupPurchase>) {
  return "brenwick5.VorlenGames.OverlayService.PopupPurchase";
}

}  // namespace brenwick5::VorlenGames::OverlayService
