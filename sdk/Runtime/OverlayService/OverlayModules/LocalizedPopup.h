#pragma once
// A one-button popup whose message and button texts are looked up by key in the runtime assets,
// drawn with the message style, one of the button styles and the language's font.

#include <memory>
#include <string_view>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/OverlayService/BaseElements/PopupOneButton.h"

namespace brenwick5::VorlenGames::OverlayService {

class LocalizedPopup : public PopupOneButton {
 public:
  void Localize(Interfaces::LanguageType languageType) override;

 protected:
  // Which of the runtime assets' button styles the button takes.
  using ButtonStyle = const std::shared_ptr<CoreModules::ElementStyle>& (CoreModules::RuntimeAssets::*)() const;

  // The keys are kept as views, so they must outlive the popup: literals.
  LocalizedPopup(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                 std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets, std::string_view messageKey,
                 std::string_view buttonKey, ButtonStyle buttonStyleOfAssets);

  const std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  const std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets;

 private:
  const std::string_view messageKey;
  const std::string_view buttonKey;
  const ButtonStyle buttonStyleOfAssets;
};

}  // namespace brenwick5::VorlenGames::OverlayService
