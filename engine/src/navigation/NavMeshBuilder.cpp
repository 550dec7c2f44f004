/*
 * Builds a tiled Detour navigation mesh from terrain heights. Build measures the terrains, settles
 * tile size and count, and has BuildTile make the tiles one by one: TileGeometry collects the
 * triangles around a tile, Recast turns them into voxels, walkable regions and polygons, and
 * Detour packs the result. One TileGeometry and one Recast context serve the whole build. A tile
 * that is empty or fails is skipped, and the result is null when none is left.
 */
#include "NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/terrain/TerrainData.h"

namespace engine {
namespace {

// Detour names polygons with 22 bits shared between the tile and the polygon within it.
constexpr int kRefBits = 22;
// At most 2^14 = 16384 tiles. At that limit 22 - 14 = 8 bits remain, which is 256 polygons per
// tile.
constexpr int kMostTileBits = 14;
constexpr unsigned short kWalkableFlag = 1;

// Picks the matching Recast free function by type, so the early returns in BuildTile release what
// was allocated up to then.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPointer = std::unique_ptr<T, RecastDeleter>;

struct Bounds {
  float min[3];
  float max[3];
};

// The triangles of the terrains' cells that reach into a tile's bounds, facing up as Recast
// expects, split like the terrain collider splits them.
class TileGeometry {
 public:
  void Collect(std::span<const TerrainSource> sources, const Bounds& bounds) {
    // Clearing keeps the capacity, so later tiles can reuse the memory of earlier ones.
    vertices_.clear();
    triangles_.clear();
    for (const TerrainSource& source : sources) Add(source, bounds);
  }
  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

 private:
  void Add(const TerrainSource& source, const Bounds& bounds) {
    const TerrainData& data = *source.data;
    // Samples sit on cell corners, so 513 samples along a side make 512 cells.
    const int cells = data.heightmapResolution() - 1;
    const Vector3 size = data.size();
    const float dx = size.x / static_cast<float>(cells);
    const float dz = size.z / static_cast<float>(cells);
    // Rounds outwards, so a cell that lies only partly within the bounds is taken whole, and then
    // limits the result to the terrain. With cells 2 wide, bounds from 3 to 7 give first = 1 and
    // last = 4: samples 1 to 4, cells 1 to 3.
    auto first = [cells](float from, float step) { return std::clamp(static_cast<int>(std::floor(from / step)), 0, cells); };
    auto last = [cells](float to, float step) { return std::clamp(static_cast<int>(std::ceil(to / step)), 0, cells); };
    const int x0 = first(bounds.min[0] - source.origin.x, dx);
    const int x1 = last(bounds.max[0] - source.origin.x, dx);
    const int z0 = first(bounds.min[2] - source.origin.z, dz);
    const int z1 = last(bounds.max[2] - source.origin.z, dz);
    // Clamping has brought both ends together, so the terrain has no cell within these bounds.
    if (x0 >= x1 || z0 >= z1) return;
    // The sources share both buffers, so this one's indices start after the vertices already
    // added.
    const int base = vertexCount();
    const int across = x1 - x0 + 1;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        vertices_.push_back(source.origin.x + static_cast<float>(x) * dx);
        vertices_.push_back(source.origin.y + data.GetHeight(x, z));
        vertices_.push_back(source.origin.z + static_cast<float>(z) * dz);
      }
    }
    for (int z = 0; z < z1 - z0; ++z) {
      for (int x = 0; x < x1 - x0; ++x) {
        const int corner = base + z * across + x;  // (x, z)
        const int right = corner + 1;              // (x + 1, z)
        const int up = corner + across;            // (x, z + 1)
        const int both = up + 1;                   // (x + 1, z + 1)
        // The winding makes normals point up: the edge along +z crossed with the edge along +x
        // gives +y. In the reverse order Recast would find the ground facing down and leave it
        // unwalkable.
        triangles_.insert(triangles_.end(), {corner, up, right, right, up, both});
      }
    }
  }

  std::vector<float> vertices_;
  std::vector<int> triangles_;
};

Bounds SourceBounds(std::span<const TerrainSource> sources) {
  // Starts inside out, so the first source sets all the sides. There must be at least one source,
  // which Build checks, and its heights must not be empty, since the results of minmax_element are
  // dereferenced.
  Bounds b{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const TerrainSource& source : sources) {
    const auto& heights = source.data->heightmap().heights;
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    const Vector3 size = source.data->size();
    // The raw heights are relative to size.y and need scaling here, while TileGeometry adds the
    // result of GetHeight as it is.
    const float bottom = source.origin.y + *low * size.y;
    const float top = source.origin.y + *high * size.y;
    b.min[0] = std::min(b.min[0], source.origin.x);
    b.min[1] = std::min(b.min[1], bottom);
    b.min[2] = std::min(b.min[2], source.origin.z);
    b.max[0] = std::max(b.max[0], source.origin.x + size.x);
    b.max[1] = std::max(b.max[1], top);
    b.max[2] = std::max(b.max[2], source.origin.z + size.z);
  }
  return b;
}

rcConfig TileConfig(const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast counts in voxels. Height and radius round up and climb rounds down, so rounding goes to
  // the careful side. With ch = 0.2, a height of 1.9 becomes 10 voxels and a climb of 0.5 becomes
  // 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Limits contour edges along the border to 12 world units, given in cells.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Both areas count cells: isolated regions below 64 are dropped, and regions below 400 are
  // merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.tileSize = s.tileCells;
  // The border has to cover the erosion radius, so that edges just outside the tile still shrink
  // its area and neighbouring tiles agree at the seam. Three more cells serve as padding.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  return cfg;
}

// One tile's Detour data, or empty when nothing in it is walkable. Detour frees it once added.
std::pair<unsigned char*, int> BuildTile(rcContext& ctx, rcConfig cfg, const NavMeshBuildSettings& s, int tx, int ty,
                                         const Bounds& all, std::span<const TerrainSource> sources,
                                         TileGeometry& geometry) {
  const float tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  // The bounds reach borderSize cells past the tile on its four sides, to match cfg.width and
  // cfg.height. With 64 cells of 0.5, a border of 6 and a minimum of 0, tile 1 covers 32 to 64 and
  // collects from 29 to 67.
  cfg.bmin[0] = all.min[0] + static_cast<float>(tx) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
  // One voxel lower, so the lowest ground does not lie right on the floor of the field.
  cfg.bmin[1] = all.min[1] - cfg.ch;
  cfg.bmin[2] = all.min[2] + static_cast<float>(ty) * tileWidth - static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmax[0] = all.min[0] + static_cast<float>(tx + 1) * tileWidth + static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmax[1] = all.max[1] + s.agentHeight;  // room to stand on the highest ground
  cfg.bmax[2] = all.min[2] + static_cast<float>(ty + 1) * tileWidth + static_cast<float>(cfg.borderSize) * cfg.cs;
  geometry.Collect(sources, Bounds{{cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]}, {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]}});
  if (geometry.triangleCount() == 0) return {nullptr, 0};

  RecastPointer<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {nullptr, 0};
  // Triangles start as unwalkable and marking raises those that are flat enough. Steep ones are
  // still rasterized and act as obstacles.
  std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices().data(), geometry.vertexCount(),
                          geometry.triangles().data(), geometry.triangleCount(), areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), geometry.vertexCount(), geometry.triangles().data(),
                            areas.data(), geometry.triangleCount(), *solid, cfg.walkableClimb)) {
    return {nullptr, 0};
  }
  // The order matters: the first filter makes low bumps walkable that the agent can step onto, and
  // the next two then take out ledges and places too low to stand in.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPointer<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) return {nullptr, 0};
  // The later steps work on the compact field, so the voxels are freed early to lower the peak
  // memory use.
  solid.reset();
  // Pulls the walkable area in by the agent's radius, so a path for its centre keeps its body
  // clear of edges. This must come before the regions are built from the area.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return {nullptr, 0};
  // rcBuildRegions grows its regions from this distance field, so it must exist first.
  if (!rcBuildDistanceField(&ctx, *compact)) return {nullptr, 0};
  if (!rcBuildRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {nullptr, 0};

  RecastPointer<rcContourSet> contours(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {nullptr, 0};
  // No contours means that nothing here is walkable, which is an ordinary outcome and not an
  // error.
  if (contours->nconts == 0) return {nullptr, 0};
  RecastPointer<rcPolyMesh> polygons(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polygons)) return {nullptr, 0};
  RecastPointer<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *polygons, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    return {nullptr, 0};
  }
  if (polygons->npolys == 0) return {nullptr, 0};
  for (int i = 0; i < polygons->npolys; ++i) {
    // Detour's query filters match on flags, so a polygon left at 0 would be passed over.
    if (polygons->areas[i] == RC_WALKABLE_AREA) polygons->flags[i] = kWalkableFlag;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // The agent's sizes go in as world units here, not as the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  // Detour's second tile coordinate runs along world z.
  params.tileY = ty;
  params.tileLayer = 0;
  // These bounds are the tile's own, without the border that cfg.bmin and cfg.bmax include; Detour
  // places the tile by them.
  std::memcpy(params.bmin, polygons->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, polygons->bmax, sizeof(params.bmax));
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {nullptr, 0};
  return {data, size};
}

// The fewest bits that can number value items: 5 gives 3, and 1 gives 0.
int Log2Ceil(int value) {
  int bits = 0;
  while ((1 << bits) < value) ++bits;
  return bits;
}

}  // namespace

NavMeshPointer NavMeshBuilder::Build(std::span<const TerrainSource> sources, const NavMeshBuildSettings& settings) {
  if (sources.empty()) return nullptr;
  const Bounds all = SourceBounds(sources);
  // A copy, because tileCells may be doubled below. TileConfig and BuildTile must get this copy
  // and not settings, or their tiles would not match the tile width given to Detour.
  NavMeshBuildSettings s = settings;
  auto tilesAlong = [&](int axis) {
    const float width = static_cast<float>(s.tileCells) * s.cellSize;
    // Even an extent of zero gets one tile.
    return std::max(1, static_cast<int>(std::ceil((all.max[axis] - all.min[axis]) / width)));
  };
  // Huge terrains get bigger tiles, so every tile still has a name.
  while (tilesAlong(0) * tilesAlong(2) > (1 << kMostTileBits)) s.tileCells *= 2;
  // Counted after the loop, since each doubling of tileCells cuts the number of tiles to about a
  // quarter.
  const int tilesX = tilesAlong(0);
  const int tilesZ = tilesAlong(2);
  const int tileBits = Log2Ceil(tilesX * tilesZ);

  NavMeshPointer mesh(dtAllocNavMesh());
  dtNavMeshParams params{};
  params.orig[0] = all.min[0];
  params.orig[1] = all.min[1];
  params.orig[2] = all.min[2];
  params.tileWidth = static_cast<float>(s.tileCells) * s.cellSize;
  params.tileHeight = params.tileWidth;
  // Tiles and polygons share the 22 bits: 5 by 6 = 30 tiles take 5 bits, so maxTiles is 32 and
  // maxPolys is 2^17 = 131072.
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (kRefBits - tileBits);
  if (dtStatusFailed(mesh->init(&params))) return nullptr;

  // Passing false turns off Recast's logging and timers.
  rcContext ctx(false);
  const rcConfig cfg = TileConfig(s);
  TileGeometry geometry;
  bool any = false;
  for (int tz = 0; tz < tilesZ; ++tz) {
    for (int tx = 0; tx < tilesX; ++tx) {
      auto [data, size] = BuildTile(ctx, cfg, s, tx, tz, all, sources, geometry);
      if (data == nullptr) continue;
      // With DT_TILE_FREE_DATA the mesh owns the data once addTile succeeds. After a failure it
      // still belongs to this loop, which frees it and goes on with the next tile.
      if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        continue;
      }
      any = true;
    }
  }
  return any ? std::move(mesh) : nullptr;
}

}  // namespace engine
