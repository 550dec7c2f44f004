/*
 * Answers height queries at world positions by shifting them into the terrain's own x and z;
 * without terrain data the height is 0.
 */
#include "engine/terrain/Terrain.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float Terrain::SampleHeight(Vector3 worldPosition) const {
  if (!terrainData_) return 0.0f;
  const Vector3 origin = GetPosition();
  // Only the position is subtracted, so rotation and scale play no part, and the origin's y is not
  // added to the result.
  return terrainData_->SampleHeight(worldPosition.x - origin.x, worldPosition.z - origin.z);
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

void Terrain::Describe(TypeBuilder<Terrain>& type) {
  type.Field("terrainData", &Terrain::terrainData_);
}

}  // namespace engine
