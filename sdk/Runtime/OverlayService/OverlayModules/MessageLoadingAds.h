/*
 * Fixes the text key of the loading message for advertisements and gives the type its full name.
 */
#pragma once
// The header "loading advertisement" over the turning loading circle.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/OverlayModules/LocalizedLoadingMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class MessageLoadingAds final : public LocalizedLoadingMessage {
 public:
  // A literal lasts as long as the program, as the base class needs, since it keeps only a view of
  // the key.
  explicit MessageLoadingAds(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets)
      : LocalizedLoadingMessage(std::move(runtimeAssets), "LoadingAds") {}
};

// The argument carries just the type, so the name can be had without a module object.
constexpr std::string_view FullTypeNameOf(std::type_identity<MessageLoadingAds>) {
  return "brenwick5.VorlenGames.OverlayService.MessageLoadingAds";
}

}  // namespace brenwick5::VorlenGames::OverlayService
