#pragma once
// Bakes a tiled Detour mesh from terrain heightfields with Recast. Tiles are built one by one, so
// a large terrain never needs more than one tile's voxels at a time.

#include <memory>
#include <span>

#include <DetourNavMesh.h>

#include "engine/math/Vector3.h"

namespace engine {

class TerrainData;

struct TerrainSource {
  const TerrainData* data;
  Vector3 origin;  // the terrain's corner in the world
};

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;  // degrees
  float cellSize = 0.25f;    // half the agent radius: the radius erodes whole cells
  float cellHeight = 0.2f;
  int tileCells = 64;
};

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using NavMeshPointer = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

class NavMeshBuilder {
 public:
  // Null when the sources hold nothing walkable.
  static NavMeshPointer Build(std::span<const TerrainSource> sources, const NavMeshBuildSettings& settings = {});
};

}  // namespace engine
