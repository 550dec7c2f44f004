#pragma once
// The header "waiting for the purchase" over the turning loading circle.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/LoadingMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class MessageWaitingPurchase final : public LoadingMessage {
 public:
  explicit MessageWaitingPurchase(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<MessageWaitingPurchase>) {
  return "brenwick5.VorlenGames.OverlayService.MessageWaitingPurchase";
}

}  // namespace brenwick5::VorlenGames::OverlayService
