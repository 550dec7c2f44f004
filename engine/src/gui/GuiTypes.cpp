/*
 * Registers the texture, font and GUI material types in the global type registry, each under its
 * own class name.
 */
#include "engine/gui/GuiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/gui/Font.h"
#include "engine/gui/GUIMaterial.h"
#include "engine/gui/Texture2D.h"

namespace engine {

void RegisterGuiTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.Register<Texture2D>("Texture2D");
  registry.Register<Font>("Font");
  registry.Register<GUIMaterial>("GUIMaterial");
}

}  // namespace engine
