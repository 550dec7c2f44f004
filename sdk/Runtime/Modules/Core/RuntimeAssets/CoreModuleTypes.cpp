/*
 * Ties each core module type to a name in the engine's global type registry, the name that an
 * asset's JSON gives under "type". A core type missing from this list has no name registered here
 * for its assets to load by.
 */
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/gui/GuiTypes.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/JSCallbacks/JSCallbacks.h"
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"
#include "Runtime/Modules/Core/ProductsTemplate/DefaultProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/DefaultRewardsTemplate.h"
#include "Runtime/Modules/Core/RuntimeAssets/ElementStyle.h"
#include "Runtime/Modules/Core/RuntimeAssets/Localization.h"
#include "Runtime/Modules/Core/RuntimeAssets/LocalizationText.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

namespace brenwick5::VorlenGames::CoreModules {

void RegisterCoreModuleTypes() {
  // The GUI types are registered along with these, as the assets below have GUI styles, fonts,
  // textures and materials among their fields.
  engine::RegisterGuiTypes();
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // The name is a string apart from the class: renaming the class leaves the data valid, while
  // changing the string cuts off assets that carry the old one.
  registry.Register<BootstrapSettings>("BootstrapSettings");
  registry.Register<PlatformMapping>("PlatformMapping");
  registry.Register<RuntimeSettings>("RuntimeSettings");
  registry.Register<RuntimeAssets>("RuntimeAssets");
  registry.Register<ElementStyle>("ElementStyle");
  registry.Register<Localization>("Localization");
  registry.Register<LocalizationText>("LocalizationText");
  // The default templates are the ones listed, being concrete; the pause and rewards bases have
  // pure virtual members and cannot be created from an asset.
  registry.Register<DefaultPauseTemplate>("DefaultPauseTemplate");
  registry.Register<DefaultProductsTemplate>("DefaultProductsTemplate");
  registry.Register<DefaultRewardsTemplate>("DefaultRewardsTemplate");
  registry.Register<JSCallbacks>("JSCallbacks");
}

}  // namespace brenwick5::VorlenGames::CoreModules
