/*
 * Supplies a terrain shape whose data is the collider's own when set, and otherwise that of a
 * Terrain component looked up at each call.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/terrain/Terrain.h"

namespace engine {

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
  DescribeCollider(type);
  type.Field("terrainData", &TerrainCollider::terrainData_);
}

void TerrainCollider::SetTerrainData(std::shared_ptr<TerrainData> data) {
  terrainData_ = std::move(data);
  ShapeChanged();
}

// The returned pointer carries no ownership, and it is null when neither source has data.
const TerrainData* TerrainCollider::effectiveData() const {
  if (terrainData_) return terrainData_.get();
  const Terrain* terrain = GetComponent<Terrain>();
  return terrain != nullptr ? terrain->terrainData().get() : nullptr;
}

ColliderShape TerrainCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Terrain;
  s.terrain = effectiveData();
  return s;
}

}  // namespace engine
