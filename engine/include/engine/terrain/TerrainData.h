#pragma once
// The shape and the splat map of a terrain, shared by the terrain, its collider and the
// navigation bake. Loaded as an asset ({"type": "TerrainData", "fields": {"size": [w, h, l],
// "heightmap": {...}, "alphamap": {...}, "terrainLayers": [{"asset": ...}]}}) or built in code.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Vector3.h"
#include "engine/terrain/Alphamap.h"
#include "engine/terrain/Heightmap.h"
#include "engine/terrain/TerrainLayer.h"

namespace engine {

class TerrainData final : public Asset {
 public:
  static void Describe(TypeBuilder<TerrainData>& type);

  // Width along x, full height along y, length along z, in world units.
  Vector3 size() const { return size_; }
  // Throws std::invalid_argument for a width or length that is not positive, or a negative height.
  void SetSize(Vector3 size);

  int heightmapResolution() const { return heightmap_.resolution; }
  // Height above the base, in world units, of one sample; throws std::out_of_range.
  float GetHeight(int x, int z) const;
  // Normalised heights (0 to 1), resolution² of them, row by row along z.
  void SetHeights(Heightmap heightmap);
  const Heightmap& heightmap() const { return heightmap_; }
  // Height above the base at a point given in the terrain's own frame (0 to width, 0 to length),
  // interpolated over the same two triangles per grid cell that the collider uses, so a body
  // resting on the collider sits at this height. Points outside are clamped to the edge.
  float SampleHeight(float x, float z) const;

  int alphamapWidth() const { return alphamap_.width; }
  int alphamapHeight() const { return alphamap_.height; }
  int alphamapLayers() const { return alphamap_.layers; }
  // The layer weights of one splat-map cell; throws std::out_of_range outside the map.
  std::span<const float> GetAlphamapWeights(int column, int row) const { return alphamap_.Cell(column, row); }
  void SetAlphamaps(Alphamap alphamap) { alphamap_ = std::move(alphamap); }

  const std::vector<std::shared_ptr<TerrainLayer>>& terrainLayers() const { return terrainLayers_; }
  void SetTerrainLayers(std::vector<std::shared_ptr<TerrainLayer>> layers) { terrainLayers_ = std::move(layers); }

  // Changes whenever the size or the heights change, so copies (collider, bake) know to rebuild.
  std::uint64_t shapeVersion() const { return shapeVersion_; }

 private:
  Vector3 size_{100.0f, 30.0f, 100.0f};
  Heightmap heightmap_;
  Alphamap alphamap_;
  std::vector<std::shared_ptr<TerrainLayer>> terrainLayers_;
  std::uint64_t shapeVersion_ = 0;
};

}  // namespace engine
