#pragma once
// A heightmap terrain placed at its object's position. Terrains are axis-aligned: the object's
// rotation and scale do not apply, so the terrain covers position.x to position.x + width and
// position.z to position.z + length.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

class Terrain final : public Component {
 public:
  static void Describe(TypeBuilder<Terrain>& type);

  const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data) { terrainData_ = std::move(data); }

  // The surface's height above the terrain's position at the world point's x and z (its y is
  // ignored); 0 without terrain data. Points beyond the edge take the edge's height.
  float SampleHeight(Vector3 worldPosition) const;
  Vector3 GetPosition() const;

 private:
  std::shared_ptr<TerrainData> terrainData_;
};

}  // namespace engine
