#pragma once
// The splat map: for each cell of a width × height grid, one weight per terrain layer. Cells run
// row by row along z, then column by column along x, then layer by layer.
// Data: {"width": 2, "height": 2, "layers": 2, "weights": [...]}; without "weights" every cell is
// all layer 0.

#include <span>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

struct Alphamap {
  int width = 1;
  int height = 1;
  int layers = 1;
  std::vector<float> weights = {1.0f};

  // Throws std::invalid_argument unless the sizes are positive and the weights fill the grid.
  static Alphamap Make(int width, int height, int layers, std::vector<float> weights);
  // Every cell weighted fully to layer 0.
  static Alphamap Uniform(int width, int height, int layers);

  // The layer weights of one cell; throws std::out_of_range outside the grid.
  std::span<const float> Cell(int column, int row) const;
};

template <>
struct FieldCodec<Alphamap> {
  static void Read(const Json& j, Alphamap& v, LoadContext& ctx);
  static void Write(const Alphamap& v, Json& out, const SaveContext& ctx);
};

}  // namespace engine
