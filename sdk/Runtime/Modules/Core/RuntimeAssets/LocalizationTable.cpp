/*
 * Finds texts by a linear walk; Text builds on operator[] and turns its null into a warning.
 */
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationTable.h"

#include "engine/console/Debug.h"

namespace brenwick5::VorlenGames::CoreModules {

const LocalizationText* LocalizationTable::operator[](std::string_view key) const {
  for (const auto& text : Texts.items) {
    // The pointer is borrowed from the list's entry, so callers must not delete it.
    if (text->Key() == key) return text.get();
  }
  return nullptr;
}

std::string LocalizationTable::Text(std::string_view key, Interfaces::LanguageType languageType) const {
  // An entry that exists but is blank in this language returns without a warning.
  if (const LocalizationText* text = (*this)[key]) return (*text)[languageType];
  engine::Debug::LogWarning("There is no (" + std::string(key) + ") in localization table.");
  return {};
}

}  // namespace brenwick5::VorlenGames::CoreModules
