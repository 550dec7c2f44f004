/*
 * Checks, builds and serialises square grids of heights between 0 and 1. Make and the JSON reader
 * apply the same Problem check, but Make throws where the reader reports through the LoadContext.
 */
#include "engine/terrain/Heightmap.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The reason a grid is unusable, or empty when it is fine.
std::string Problem(int resolution, const std::vector<float>& heights) {
  // Two samples per side are the least that enclose a cell, which TerrainData::SampleHeight needs
  // for its interpolation.
  if (resolution < 2) return "a heightmap needs a resolution of at least 2";
  const auto expected = static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
  if (heights.size() != expected) {
    return "a heightmap of resolution " + std::to_string(resolution) + " needs " + std::to_string(expected) +
           " heights, not " + std::to_string(heights.size());
  }
  for (float h : heights) {
    // Phrased as a negated range test so that NaN, which fails both comparisons, is rejected as
    // well.
    if (!(h >= 0.0f && h <= 1.0f)) return "heightmap values run from 0 to 1";
  }
  return {};
}

}  // namespace

Heightmap Heightmap::Make(int resolution, std::vector<float> heights) {
  if (const std::string problem = Problem(resolution, heights); !problem.empty()) throw std::invalid_argument(problem);
  Heightmap map;
  map.resolution = resolution;
  map.heights = std::move(heights);
  return map;
}

void FieldCodec<Heightmap>::Read(const Json& j, Heightmap& v, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected {\"resolution\": n, \"heights\": [...]}");
  int resolution = 0;
  std::vector<float> heights;
  bool hasHeights = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "resolution") {
      FieldCodec<int>::Read(it.value(), resolution, ctx);
    } else if (it.key() == "heights") {
      FieldCodec<std::vector<float>>::Read(it.value(), heights, ctx);
      hasHeights = true;
    } else {
      ctx.Fail("unknown heightmap key '" + it.key() + "'");
    }
  }
  // Leaving out the heights gives a flat map: a resolution of 3 makes 9 zeros. A resolution of 0
  // or less skips the allocation and is reported by the check below.
  if (!hasHeights && resolution > 0) {
    heights.assign(static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution), 0.0f);
  }
  if (const std::string problem = Problem(resolution, heights); !problem.empty()) ctx.Fail(problem);
  // The target is changed only after the check has passed.
  v.resolution = resolution;
  v.heights = std::move(heights);
}

// The heights are written out even for a flat map.
void FieldCodec<Heightmap>::Write(const Heightmap& v, Json& out, const SaveContext& ctx) {
  Json heights;
  FieldCodec<std::vector<float>>::Write(v.heights, heights, ctx);
  out = Json{{"resolution", v.resolution}, {"heights", std::move(heights)}};
}

}  // namespace engine
