#pragma once
// The overlay's texts by key. Lookups walk the list in order and take the first entry whose key
// is equal, case-sensitively; a later entry with the same key is never reached. The loader
// refuses an empty entry.
//
// JSON: {"Texts": [{"asset": "VorlenSDK/Localization/Close"}, ...]}

#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationText.h"
#include "Runtime/Modules/Core/RuntimeAssets/RequiredAssetList.h"

namespace brenwick5::VorlenGames::CoreModules {

class LocalizationTable {
 public:
  // Null when no entry has the key.
  const LocalizationText* operator[](std::string_view key) const;
  // The key's text in that language. A key that the table lacks gives the empty text and one
  // console warning, so that a gap in the data shows as a blank rather than stopping the
  // overlay.
  std::string Text(std::string_view key, Interfaces::LanguageType languageType) const;

  static void Fields(engine::FieldList<LocalizationTable>& list) { list.Add("Texts", &LocalizationTable::Texts); }

 private:
  RequiredAssetList<LocalizationText> Texts;
};

}  // namespace brenwick5::VorlenGames::CoreModules
