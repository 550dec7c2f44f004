/*
 * Ties the text key "WaitingPurchase" to a localised loading message; everything else comes from
 * the base class, and the free function gives the type its dotted full name.
 */
#pragma once
// The header "waiting for the purchase" over the turning loading circle.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedLoadingMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class MessageWaitingPurchase final : public LocalizedLoadingMessage {
 public:
  explicit MessageWaitingPurchase(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
      : LocalizedLoadingMessage(std::move(runtimeAssets), "WaitingPurchase") {}
};

// The tag argument only selects the overload, so the name is available without building a module.
constexpr std::string_view FullTypeNameOf(std::type_identity<MessageWaitingPurchase>) {
  return "brenwick5.VorlenGames.OverlayService.MessageWaitingPurchase";
}

}  // namespace brenwick5::VorlenGames::OverlayService
