#pragma once
// Queries of the current world's navigation mesh. Without a world navigation or before a bake,
// nothing is found. The mesh has one area, walkable (bit 0 of an area mask).

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // Fills `path` with the way from the mesh point nearest the source to the one nearest the
  // target: complete, partial (ending where the mesh comes closest to an unreachable target) or
  // invalid. True unless invalid.
  static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
  // The mesh point nearest to the source within maxDistance.
  static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
};

}  // namespace engine
