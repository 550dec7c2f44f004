/*
 * Gets the styles, texts and fonts that an overlay module draws with. Styles are shared with the
 * runtime assets, texts and fonts are looked up in their localisation, and SetFont joins the two.
 * A missing style or localisation ends in InvalidOperationException.
 */
#include "Runtime/OverlayService/OverlayModules/ModuleLocalization.h"

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::OverlayService {
namespace {

// The data must set what the overlay uses; a gap fails the localisation, not the process.
const CoreModules::Localization& LocalizationOf(const CoreModules::RuntimeAssets& runtimeAssets) {
  if (!runtimeAssets.Localization()) {
    throw Support::InvalidOperationException("The runtime assets have no overlay localisation.");
  }
  return *runtimeAssets.Localization();
}

}  // namespace

std::shared_ptr<engine::GUIStyle> SharedStyle(const std::shared_ptr<CoreModules::ElementStyle>& elementStyle) {
  if (!elementStyle) throw Support::InvalidOperationException("An overlay style is missing from the runtime assets.");
  engine::GUIStyle& style = *elementStyle;
  // The aliasing constructor points at the GUIStyle but shares ownership of the ElementStyle, so
  // holding the result keeps the whole element alive.
  return std::shared_ptr<engine::GUIStyle>(elementStyle, &style);
}

std::string LocalizedText(const CoreModules::RuntimeAssets& runtimeAssets, std::string_view key,
                          Interfaces::LanguageType languageType) {
  return LocalizationOf(runtimeAssets).Table().Text(key, languageType);
}

std::shared_ptr<engine::Font> LocalizedFont(const CoreModules::RuntimeAssets& runtimeAssets,
                                            Interfaces::LanguageType languageType) {
  return LocalizationOf(runtimeAssets).Fonts()[languageType];
}

void SetFont(std::initializer_list<std::shared_ptr<engine::GUIStyle>> styles, const std::shared_ptr<engine::Font>& font) {
  // Each pointer must be set, as those from SharedStyle are. The styles belong to the assets, so
  // modules sharing one style also share the font written last.
  for (const std::shared_ptr<engine::GUIStyle>& style : styles) style->font = font;
}

}  // namespace brenwick5::VorlenGames::OverlayService
