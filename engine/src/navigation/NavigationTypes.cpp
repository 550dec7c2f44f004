/*
 * Enters the navigation components in the global type registry by name, after the terrain types,
 * whose components a bake reads.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/terrain/TerrainTypes.h"

namespace engine {

void RegisterNavigationTypes() {
  RegisterTerrainTypes();
  auto& registry = TypeRegistry::Global();
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
