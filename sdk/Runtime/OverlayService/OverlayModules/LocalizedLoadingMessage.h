#pragma once
// A loading message whose header text is looked up by key in the runtime assets, drawn with the
// header style in the language's font.

#include <memory>
#include <string_view>

#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/LoadingMessage.h"

namespace brenwick5::VorlenGames::OverlayService {

class LocalizedLoadingMessage : public LoadingMessage {
 public:
  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  // The key is kept as a view, so it must outlive the message: a literal.
  LocalizedLoadingMessage(std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets, std::string_view headerKey);

 private:
  const std::string_view headerKey;
};

}  // namespace brenwick5::VorlenGames::OverlayService
