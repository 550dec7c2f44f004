/*
 * Binds the JSON keys "Fonts" and "Table", capitalised unlike the members, to the asset's two
 * parts.
 */
#include "engine/core/TypeRegistry.h"
#include "Runtime/Modules/Core/RuntimeAssets/Localization.h"

namespace brenwick5::VorlenGames::CoreModules {

void Localization::Describe(engine::TypeBuilder<Localization>& type) {
  type.Field("Fonts", &Localization::fonts).Field("Table", &Localization::table);
}

}  // namespace brenwick5::VorlenGames::CoreModules
