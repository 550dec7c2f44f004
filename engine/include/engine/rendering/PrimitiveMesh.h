#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/rendering/Bounds.h"

namespace engine {

// The shapes the engine draws. Sizes are those of a unit object: cube and sphere 1 across,
// capsule and cylinder 1 across and 2 high, plane 10 by 10 and flat.
enum class PrimitiveMesh : std::uint8_t {
  Cube = 0,
  Sphere = 1,
  Capsule = 2,
  Cylinder = 3,
  Plane = 4,
};

std::string PrimitiveMeshName(PrimitiveMesh mesh);
bool ParseEnumName(std::string_view name, PrimitiveMesh& mesh);
// Centred on the object's origin, in its own space.
Bounds LocalBoundsOf(PrimitiveMesh mesh);

}  // namespace engine
