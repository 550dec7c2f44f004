/*
 * Maps primitive meshes to and from their names through one table, and gives the local bounds of
 * each mesh.
 */
#include "engine/rendering/PrimitiveMesh.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<PrimitiveMesh, std::string_view>, 5> kNames = {{
    {PrimitiveMesh::Cube, "Cube"},
    {PrimitiveMesh::Sphere, "Sphere"},
    {PrimitiveMesh::Capsule, "Capsule"},
    {PrimitiveMesh::Cylinder, "Cylinder"},
    {PrimitiveMesh::Plane, "Plane"},
}};

}  // namespace

std::string PrimitiveMeshName(PrimitiveMesh mesh) {
  for (const auto& [value, name] : kNames) {
    if (value == mesh) return std::string(name);
  }
  return std::to_string(static_cast<int>(mesh));
}

// The match is exact, including case, and on failure mesh keeps its old value.
bool ParseEnumName(std::string_view name, PrimitiveMesh& mesh) {
  for (const auto& [value, text] : kNames) {
    if (text == name) {
      mesh = value;
      return true;
    }
  }
  return false;
}

// The second vector holds half-sizes around a centre at the origin: {0.5, 1, 0.5} makes a capsule
// 1 wide and 2 tall, and the plane is 10 by 10 with no thickness.
Bounds LocalBoundsOf(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Cube:
    case PrimitiveMesh::Sphere:
      return {{}, {0.5f, 0.5f, 0.5f}};
    case PrimitiveMesh::Capsule:
    case PrimitiveMesh::Cylinder:
      return {{}, {0.5f, 1.0f, 0.5f}};
    case PrimitiveMesh::Plane:
      return {{}, {5.0f, 0.0f, 5.0f}};
  }
  return {{}, {0.5f, 0.5f, 0.5f}};
}

}  // namespace engine
