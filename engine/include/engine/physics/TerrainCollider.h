#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

// The heightfield of a terrain, placed like the terrain (axis-aligned from its object's position,
// rotation and scale ignored). Queries treat everything below the surface as solid. Without its
// own terrain data it uses that of the Terrain on its object. Changes to the data's size or
// heights reach the simulation at the next step.
class TerrainCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<TerrainCollider>& type);

  const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
  void SetTerrainData(std::shared_ptr<TerrainData> data);
  // The data in use: this collider's own, else the object's terrain's, else null.
  const TerrainData* effectiveData() const;

  ColliderShape shape() const override;

 private:
  std::shared_ptr<TerrainData> terrainData_;
};

}  // namespace engine
