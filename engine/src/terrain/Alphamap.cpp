/*
 * Builds, reads and serialises splat maps, which hold one weight per layer for each cell of a
 * grid. The weights lie in one flat array, row by row, with the layers of a cell side by side;
 * Uniform and Cell both depend on that order. Make and the JSON reader share the checks in
 * Problem, but Make throws where the reader reports through the LoadContext.
 */
#include "engine/terrain/Alphamap.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Each factor is widened before multiplying, since 50000 x 50000 cells would overflow a 32-bit
// int. Negative arguments would wrap to huge values, so callers check the signs first.
std::size_t CellCount(int width, int height, int layers) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(layers);
}

// Returns an empty text when the map is usable. Only the sizes and the number of weights are
// checked, not the weights' values or their sum.
std::string Problem(int width, int height, int layers, const std::vector<float>& weights) {
  if (width < 1 || height < 1 || layers < 1) return "a splat map needs a positive width, height and layer count";
  if (weights.size() != CellCount(width, height, layers)) {
    return "a splat map of " + std::to_string(width) + " x " + std::to_string(height) + " cells and " +
           std::to_string(layers) + " layers needs " + std::to_string(CellCount(width, height, layers)) +
           " weights, not " + std::to_string(weights.size());
  }
  return {};
}

}  // namespace

Alphamap Alphamap::Make(int width, int height, int layers, std::vector<float> weights) {
  if (const std::string problem = Problem(width, height, layers, weights); !problem.empty()) {
    throw std::invalid_argument(problem);
  }
  Alphamap map;
  map.width = width;
  map.height = height;
  map.layers = layers;
  map.weights = std::move(weights);
  return map;
}

Alphamap Alphamap::Uniform(int width, int height, int layers) {
  // Checked before the allocation, because a negative size turned into std::size_t could ask for
  // an enormous vector.
  if (width < 1 || height < 1 || layers < 1) {
    throw std::invalid_argument("a splat map needs a positive width, height and layer count");
  }
  std::vector<float> weights(CellCount(width, height, layers), 0.0f);
  // Layer 0 gets the full weight: with 3 layers, entries 0, 3, 6 and so on become 1 and the rest
  // stay 0.
  for (std::size_t i = 0; i < weights.size(); i += static_cast<std::size_t>(layers)) weights[i] = 1.0f;
  return Make(width, height, layers, std::move(weights));
}

// The span points into weights, so it must not be used after that vector is changed or destroyed.
std::span<const float> Alphamap::Cell(int column, int row) const {
  if (column < 0 || column >= width || row < 0 || row >= height) {
    throw std::out_of_range("splat-map cell (" + std::to_string(column) + ", " + std::to_string(row) +
                            ") lies outside the " + std::to_string(width) + " x " + std::to_string(height) + " map");
  }
  // With a width of 4 and 3 layers, cell (2, 1) starts at (1 * 4 + 2) * 3 = 18 and covers entries
  // 18 to 20.
  const std::size_t first =
      (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) *
      static_cast<std::size_t>(layers);
  return {weights.data() + first, static_cast<std::size_t>(layers)};
}

void FieldCodec<Alphamap>::Read(const Json& j, Alphamap& v, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected {\"width\": w, \"height\": h, \"layers\": n, \"weights\": [...]}");
  int width = 0;
  int height = 0;
  // Leaving out the layer count means one layer, while a missing width or height stays 0 and is
  // rejected below.
  int layers = 1;
  std::vector<float> weights;
  bool hasWeights = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "width") {
      FieldCodec<int>::Read(it.value(), width, ctx);
    } else if (it.key() == "height") {
      FieldCodec<int>::Read(it.value(), height, ctx);
    } else if (it.key() == "layers") {
      FieldCodec<int>::Read(it.value(), layers, ctx);
    } else if (it.key() == "weights") {
      FieldCodec<std::vector<float>>::Read(it.value(), weights, ctx);
      hasWeights = true;
    } else {
      ctx.Fail("unknown splat-map key '" + it.key() + "'");
    }
  }
  // Leaving out the weights gives a uniform map. An empty array is different: it counts as given
  // and fails the count check.
  if (!hasWeights) {
    if (width < 1 || height < 1 || layers < 1) ctx.Fail("a splat map needs a positive width, height and layer count");
    v = Alphamap::Uniform(width, height, layers);
    return;
  }
  if (const std::string problem = Problem(width, height, layers, weights); !problem.empty()) ctx.Fail(problem);
  v = Alphamap::Make(width, height, layers, std::move(weights));
}

void FieldCodec<Alphamap>::Write(const Alphamap& v, Json& out, const SaveContext& ctx) {
  Json weights;
  FieldCodec<std::vector<float>>::Write(v.weights, weights, ctx);
  out = Json{{"width", v.width}, {"height", v.height}, {"layers", v.layers}, {"weights", std::move(weights)}};
}

}  // namespace engine
