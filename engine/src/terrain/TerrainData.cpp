/*
 * Holds a terrain's size, heightmap and splat map, and turns the stored 0 to 1 samples into
 * heights. SetSize and SetHeights validate their input before they store it and advance
 * shapeVersion_.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/terrain/TerrainData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

void TerrainData::Describe(TypeBuilder<TerrainData>& type) {
  type.Field("size", &TerrainData::size_)
      .Field("heightmap", &TerrainData::heightmap_)
      .Field("alphamap", &TerrainData::alphamap_)
      .Field("terrainLayers", &TerrainData::terrainLayers_);
}

void TerrainData::SetSize(Vector3 size) {
  // The negated form also rejects NaN.
  if (!(size.x > 0.0f && size.z > 0.0f && size.y >= 0.0f)) {
    throw std::invalid_argument("a terrain needs a positive width and length and a height of at least 0");
  }
  size_ = size;
  ++shapeVersion_;
}

float TerrainData::GetHeight(int x, int z) const {
  const int n = heightmap_.resolution;
  if (x < 0 || x >= n || z < 0 || z >= n) {
    throw std::out_of_range("heightmap sample (" + std::to_string(x) + ", " + std::to_string(z) +
                            ") lies outside resolution " + std::to_string(n));
  }
  // Rows run along z. A stored 0.5 with a size_.y of 200 gives a height of 100.
  return heightmap_.heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x)] *
         size_.y;
}

void TerrainData::SetHeights(Heightmap heightmap) {
  // Make throws on a bad grid before the current heightmap or the version is touched.
  heightmap_ = Heightmap::Make(heightmap.resolution, std::move(heightmap.heights));
  ++shapeVersion_;
}

float TerrainData::SampleHeight(float x, float z) const {
  const int cells = heightmap_.resolution - 1;
  // Positions beyond the border take the border's height. With a width of 100 and 5 samples per
  // side, x = 30 gives gx = 1.2, which is cell 1 with a fraction of 0.2.
  const float gx = std::clamp(x / size_.x, 0.0f, 1.0f) * static_cast<float>(cells);
  const float gz = std::clamp(z / size_.z, 0.0f, 1.0f) * static_cast<float>(cells);
  // On the far edge gx equals cells; the cap keeps cx + 1 inside the grid and makes the fraction
  // 1.
  const int cx = std::min(static_cast<int>(gx), cells - 1);
  const int cz = std::min(static_cast<int>(gz), cells - 1);
  const float fx = gx - static_cast<float>(cx);
  const float fz = gz - static_cast<float>(cz);
  const float h00 = GetHeight(cx, cz);
  const float h10 = GetHeight(cx + 1, cz);
  const float h01 = GetHeight(cx, cz + 1);
  const float h11 = GetHeight(cx + 1, cz + 1);
  // Each cell is split along the diagonal from (x+1, z) to (x, z+1), as the collider splits it.
  if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  // The far triangle is measured back from h11: with fx = fz = 0.75, h01 = h10 = 4 and h11 = 8,
  // the result is 8 - 1 - 1 = 6.
  return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

}  // namespace engine
