#pragma once
// The header "loading advertisement" over the turning loading circle.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/LoadingMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class MessageLoadingAds final : public LoadingMessage {
 public:
  explicit MessageLoadingAds(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<MessageLoadingAds>) {
  return "brenwick5.VorlenGames.OverlayService.MessageLoadingAds";
}

}  // namespace brenwick5::VorlenGames::OverlayService
