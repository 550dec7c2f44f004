/*
 * Turns terrain data into what can be drawn: a triangle grid from the heightmap and an RGBA
 * picture from the splat weights. Build runs both halves independently, since the two grids may
 * differ in resolution. Heights lays out vertices row by row and then joins them by index, so the
 * order of its two passes and the index formula belong together.
 */
#include "TerrainSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr std::array<Color, 6> kLayerColors = {
    Color{0.33f, 0.55f, 0.25f},  // grass
    Color{0.52f, 0.40f, 0.27f},  // earth
    Color{0.50f, 0.50f, 0.50f},  // rock
    Color{0.84f, 0.77f, 0.55f},  // sand
    Color{0.92f, 0.94f, 0.96f},  // snow
    Color{0.24f, 0.36f, 0.20f},  // moss
};

// Clamping comes before the cast, which would otherwise go out of range; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

MeshData Heights(const TerrainData& data) {
  MeshData mesh;
  const int n = data.heightmapResolution();
  const Vector3 size = data.size();
  // A side of n samples has n - 1 gaps: 5 samples over 100 units lie 25 apart. The resolution must
  // be at least 2, or this divides by zero.
  const float dx = size.x / static_cast<float>(n - 1);
  const float dz = size.z / static_cast<float>(n - 1);
  auto height = [&](int x, int z) { return data.GetHeight(std::clamp(x, 0, n - 1), std::clamp(z, 0, n - 1)); };
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // Central differences, one-sided at the edges.
      const float slopeX = (height(x + 1, z) - height(x - 1, z)) / (dx * static_cast<float>(std::min(x + 1, n - 1) - std::max(x - 1, 0)));
      const float slopeZ = (height(x, z + 1) - height(x, z - 1)) / (dz * static_cast<float>(std::min(z + 1, n - 1) - std::max(z - 1, 0)));
      // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz); a slope of 1 along x alone gives
      // about (-0.71, 0.71, 0).
      const Vector3 normal = Vector3{-slopeX, 1.0f, -slopeZ}.normalized();
      const float u = static_cast<float>(x) / static_cast<float>(n - 1);
      const float v = static_cast<float>(z) / static_cast<float>(n - 1);
      mesh.AddVertex({u * size.x, height(x, z), v * size.z}, normal, {u, v});
    }
  }
  // Must match the order of AddVertex above: z outside, x inside.
  const auto at = [n](int x, int z) { return static_cast<std::uint32_t>(z * n + x); };
  for (int z = 0; z + 1 < n; ++z) {
    for (int x = 0; x + 1 < n; ++x) {
      // Split along the diagonal from (x+1, z) to (x, z+1), as the height queries and the collider do.
      mesh.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z));
      // Wound like the first triangle, so both face up.
      mesh.AddTriangle(at(x + 1, z), at(x, z + 1), at(x + 1, z + 1));
    }
  }
  return mesh;
}

}  // namespace

// Indices past the table wrap round: layer 7 takes entry 1, earth.
Color TerrainSurface::LayerColor(int layer) { return kLayerColors[static_cast<std::size_t>(layer) % kLayerColors.size()]; }

TerrainSurface TerrainSurface::Build(const TerrainData& data) {
  TerrainSurface surface;
  surface.mesh = Heights(data);
  surface.colourWidth = data.alphamapWidth();
  surface.colourHeight = data.alphamapHeight();
  surface.colours.reserve(static_cast<std::size_t>(surface.colourWidth) * static_cast<std::size_t>(surface.colourHeight) * 4);
  for (int row = 0; row < surface.colourHeight; ++row) {
    for (int column = 0; column < surface.colourWidth; ++column) {
      const auto weights = data.GetAlphamapWeights(column, row);
      float total = 0.0f;
      Color mixed{0, 0, 0, 0};
      // A weighted average, so weights need not add up to 1: weights 1 and 3 give a quarter and
      // three quarters. Negative weights count as 0.
      for (std::size_t layer = 0; layer < weights.size(); ++layer) {
        const float w = std::max(weights[layer], 0.0f);
        const Color c = LayerColor(static_cast<int>(layer));
        mixed = {mixed.r + c.r * w, mixed.g + c.g * w, mixed.b + c.b * w, 1.0f};
        total += w;
      }
      // A cell weighted to nothing shows the first layer, as the footstep lookup takes it.
      const Color colour = total > 0.0f ? Color{mixed.r / total, mixed.g / total, mixed.b / total} : LayerColor(0);
      surface.colours.insert(surface.colours.end(), {Byte(colour.r), Byte(colour.g), Byte(colour.b), 255});
    }
  }
  return surface;
}

}  // namespace engine
