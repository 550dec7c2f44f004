#pragma once

#include <cstdint>
#include <vector>

#include "MeshData.h"
#include "engine/math/Color.h"
#include "engine/terrain/TerrainData.h"

namespace engine {

// What the renderer draws of a terrain: its heightmap as triangles in the terrain's own frame
// (0 to width along x, 0 to length along z) and its splat map as a picture of blended layer
// colours, one texel per splat cell, laid over the whole terrain.
struct TerrainSurface {
  MeshData mesh;
  int colourWidth = 0;
  int colourHeight = 0;
  // RGBA, row by row along z.
  std::vector<std::uint8_t> colours;

  static TerrainSurface Build(const TerrainData& data);
  // Terrain layers carry no colour of their own, so each index has a fixed one.
  static Color LayerColor(int layer);
};

}  // namespace engine
