#pragma once
// The overlay's own texts and the fonts that draw them, as one data asset.
//
// JSON: {"type": "Localization", "fields": {"Fonts": {...}, "Table": {"Texts": [...]}}}

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationFonts.h"
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationTable.h"

namespace brenwick5::VorlenGames::CoreModules {

class Localization final : public engine::Asset {
 public:
  // A copy: the font choice cannot be changed through it.
  LocalizationFonts Fonts() const { return fonts; }
  const LocalizationTable& Table() const { return table; }

  static void Describe(engine::TypeBuilder<Localization>& type);

 private:
  LocalizationFonts fonts;
  LocalizationTable table;
};

}  // namespace brenwick5::VorlenGames::CoreModules
