/*
 * Bakes the current world's mesh from the terrains under this object, and throws when Find returns
 * no navigation world.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <stdexcept>

#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavMeshSurface::BuildNavMesh() {
  NavigationWorld* world = NavigationWorld::Find();
  if (world == nullptr) throw std::logic_error("BuildNavMesh needs the world's navigation.");
  world->Bake(gameObject());
}

}  // namespace engine
