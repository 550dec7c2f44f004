/*
 * Gives a one-button popup its styles, texts and font for a language, from keys and a button style
 * chosen once at construction.
 */
#include "Runtime/OverlayService/OverlayModules/LocalizedPopup.h"

#include <utility>

#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

namespace brenwick5::VorlenGames::OverlayService {

LocalizedPopup::LocalizedPopup(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                               std::shared_ptr<const CoreModules::RuntimeAssets> runtimeAssets,
                               std::string_view messageKey, std::string_view buttonKey,
                               ButtonStyle buttonStyleOfAssets)
    : eventAggregator(std::move(eventAggregator)),
      runtimeAssets(std::move(runtimeAssets)),
      messageKey(messageKey),
      buttonKey(buttonKey),
      buttonStyleOfAssets(buttonStyleOfAssets) {}

void LocalizedPopup::Localize(Interfaces::LanguageType languageType) {
  messageStyle = SharedStyle(runtimeAssets->MessageStyle());
  // The stored member function pointer is called on the runtime assets at each localising, so one
  // class serves popups with different button styles.
  buttonStyle = SharedStyle(((*runtimeAssets).*buttonStyleOfAssets)());
  messageText = LocalizedText(*runtimeAssets, messageKey, languageType);
  buttonText = LocalizedText(*runtimeAssets, buttonKey, languageType);
  // Last, because both style pointers were replaced above and the font has to go on the new
  // styles.
  SetFont({messageStyle, buttonStyle}, LocalizedFont(*runtimeAssets, languageType));
}

}  // namespace brenwick5::VorlenGames::OverlayService
