#pragma once

#include "MeshData.h"
#include "engine/rendering/PrimitiveMesh.h"

namespace engine {

// The triangles of a primitive at the sizes its enumeration gives (a unit object's shape),
// centred on the origin.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh);

}  // namespace engine
