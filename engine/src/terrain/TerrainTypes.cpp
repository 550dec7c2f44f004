/*
 * Registers the terrain layer, terrain data and terrain types with the global type registry, each
 * under a fixed string name.
 */
#include "engine/terrain/TerrainTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "engine/terrain/TerrainLayer.h"

namespace engine {

void RegisterTerrainTypes() {
  auto& registry = TypeRegistry::Global();
  registry.Register<TerrainLayer>("TerrainLayer");
  registry.Register<TerrainData>("TerrainData");
  registry.Register<Terrain>("Terrain");
}

}  // namespace engine
