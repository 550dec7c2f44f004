/*
 * Declares a shadow message whose constructor only takes the runtime assets; its style, text and
 * font are set by Localize.
 */
#pragma once
// The pause message over a shadow that covers the whole screen.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/ShadowMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class ShadowPause final : public ShadowMessage {
 public:
  explicit ShadowPause(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets);

  // Can run again for another language, as it replaces the style, text and font each time.
  void Localize(Interfaces::LanguageType languageType) override;

 private:
  // Kept for the module's whole life because each Localize call reads it.
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ShadowPause>) {
  return "brenwick5.VorlenGames.OverlayService.ShadowPause";
}

}  // namespace brenwick5::VorlenGames::OverlayService
