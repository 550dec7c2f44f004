#pragma once
// The pause message that asks for a tap to go on, over a shadow that covers the whole screen.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class ShadowPauseTapContinue final : public ShadowMessage {
 public:
  explicit ShadowPauseTapContinue(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  void Localize(Interfaces::LanguageType languageType) override;

 private:
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ShadowPauseTapContinue>) {
  return "brenwick5.VorlenGames.OverlayService.ShadowPauseTapContinue";
}

}  // namespace brenwick5::VorlenGames::OverlayService
