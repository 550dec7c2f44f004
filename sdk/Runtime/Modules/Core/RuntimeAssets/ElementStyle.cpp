/*
 * Binds the asset's single field, so that the JSON key "style" fills the shared GUI style.
 */
#include "engine/core/TypeRegistry.h"
#include "Runtime/Modules/Core/RuntimeAssets/ElementStyle.h"

namespace brenwick5::VorlenGames::CoreModules {

void ElementStyle::Describe(engine::TypeBuilder<ElementStyle>& type) {
  type.Field("style", &ElementStyle::style);
}

}  // namespace brenwick5::VorlenGames::CoreModules
