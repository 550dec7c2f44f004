#pragma once
// What every overlay module takes from the runtime assets when the language changes: the shared
// GUI styles, the texts by key and the font of the language.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Modules/Core/RuntimeAssets/ElementStyle.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "engine/gui/Font.h"
#include "engine/gui/GUIStyle.h"

namespace brenwick5::VorlenGames::OverlayService {

// The asset's own style, not a copy: the module draws with it and writes its sizes into it.
// InvalidOperationException when the runtime assets leave the style unset.
std::shared_ptr<engine::GUIStyle> SharedStyle(const std::shared_ptr<CoreModules::ElementStyle>& elementStyle);

std::string LocalizedText(const CoreModules::RuntimeAssets& runtimeAssets, std::string_view key,
                          Interfaces::LanguageType languageType);

std::shared_ptr<engine::Font> LocalizedFont(const CoreModules::RuntimeAssets& runtimeAssets,
                                            Interfaces::LanguageType languageType);

void SetFont(std::initializer_list<std::shared_ptr<engine::GUIStyle>> styles, const std::shared_ptr<engine::Font>& font);

}  // namespace brenwick5::VorlenGames::OverlayService
