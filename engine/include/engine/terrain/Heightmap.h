#pragma once
// A square grid of heights, 0 (the terrain's base) to 1 (its full height), row by row along z.
// Data: {"resolution": 33, "heights": [...]} with resolution² values; without "heights" the
// grid is flat at 0.

#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

struct Heightmap {
  int resolution = 33;
  std::vector<float> heights = std::vector<float>(33 * 33, 0.0f);

  // Throws std::invalid_argument unless the resolution is at least 2 and the heights fill the
  // grid with values in [0, 1].
  static Heightmap Make(int resolution, std::vector<float> heights);
};

template <>
struct FieldCodec<Heightmap> {
  static void Read(const Json& j, Heightmap& v, LoadContext& ctx);
  static void Write(const Heightmap& v, Json& out, const SaveContext& ctx);
};

}  // namespace engine
