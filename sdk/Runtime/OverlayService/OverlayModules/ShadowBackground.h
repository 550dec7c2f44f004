#pragma once
// An empty shadow over the whole screen, shown inside the editor while the SDK pauses the game. It
// carries no text, so it takes no font.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class ShadowBackground final : public ShadowMessage {
 public:
  explicit ShadowBackground(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 private:
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ShadowBackground>) {
  return "brenwick5.VorlenGames.OverlayService.ShadowBackground";
}

}  // namespace brenwick5::VorlenGames::OverlayService
