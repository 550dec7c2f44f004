/*
 * Forwards path and position queries to the current navigation world. When there is none they
 * return false and reset the output, so no result of an earlier query is left in it.
 */
#include "engine/navigation/NavMesh.h"

#include "NavigationWorldImpl.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
  NavigationWorld* world = NavigationWorld::Find();
  if (world == nullptr) {
    path.ClearCorners();
    return false;
  }
  return world->impl().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  NavigationWorld* world = NavigationWorld::Find();
  if (world == nullptr) {
    hit = NavMeshHit();
    return false;
  }
  return world->impl().SamplePosition(sourcePosition, maxDistance, areaMask, hit);
}

}  // namespace engine
