/*
 * Generates the vertices and triangles of the basic shapes in code. Round shapes are written as an
 * outline in a half-plane, which Revolve sweeps around the y axis; the cube and the plane are laid
 * out corner by corner. All of them pass their triangles through AddTriangleFacing, which reads
 * the vertex normals to settle the winding, so vertices must be added with outward normals before
 * the triangles that use them.
 */
#include "PrimitiveMeshBuilder.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kSegments = 24;
constexpr int kHemisphereRings = 8;

// Keeps the outward winding whatever order the caller produced the corners in; triangles that
// collapse to a point (at the poles) are dropped.
void AddTriangleFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The cross product's length is twice the triangle's area, so a tiny square means two corners
  // coincide or all three lie on a line. Its direction shows which way the order a, b, c faces.
  const Vector3 face = Vector3::Cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  if (face.sqrMagnitude() < 1e-12f) return;
  const Vector3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  if (Vector3::Dot(face, outward) >= 0.0f) {
    mesh.AddTriangle(a, b, c);
  } else {
    mesh.AddTriangle(a, c, b);
  }
}

// A point of a shape's outline in the (radius, height) half-plane, with its outline normal.
struct ProfilePoint {
  float radius;
  float y;
  float normalRadius;
  float normalY;
};

// Sweeps each smooth run of the outline around the y axis; separate runs meet at hard edges.
MeshData Revolve(const std::vector<std::vector<ProfilePoint>>& runs) {
  // Each run needs at least two points, because the texture coordinate divides by run.size() - 1.
  MeshData mesh;
  for (const auto& run : runs) {
    // Every run starts its own vertices, even where it touches the one before. The shared rim then
    // has two normals per position, which is what makes the edge look hard.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t k = 0; k < run.size(); ++k) {
      const ProfilePoint& p = run[k];
      // The last column repeats the position of the first, so that u can reach 1 at the seam
      // instead of jumping back to 0. That gives 25 vertices per outline point for 24 segments.
      for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / kSegments;
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        const Vector2 uv{static_cast<float>(j) / kSegments, static_cast<float>(k) / static_cast<float>(run.size() - 1)};
        mesh.AddVertex({p.radius * c, p.y, p.radius * s}, Vector3{p.normalRadius * c, p.normalY, p.normalRadius * s}.normalized(), uv);
      }
    }
    constexpr std::uint32_t stride = kSegments + 1;
    for (std::uint32_t k = 0; k + 1 < run.size(); ++k) {
      for (std::uint32_t j = 0; j < kSegments; ++j) {
        // The corners of one quad: a and b are neighbours around the axis, c and d the same two on
        // the next outline point. With first 0, k 1 and j 2 they are 27, 28, 52 and 53.
        const std::uint32_t a = first + k * stride + j;
        const std::uint32_t b = a + 1;
        const std::uint32_t c = a + stride;
        const std::uint32_t d = c + 1;
        AddTriangleFacing(mesh, a, c, b);
        AddTriangleFacing(mesh, b, c, d);
      }
    }
  }
  return mesh;
}

// A half sphere of radius 0.5 whose centre sits at `centreY`, from its pole to its equator.
std::vector<ProfilePoint> Hemisphere(float centreY, bool top) {
  std::vector<ProfilePoint> points;
  for (int i = 0; i <= kHemisphereRings; ++i) {
    // The angle runs from 0 at the pole to a quarter turn at the equator. The sine is exactly 0 at
    // the pole, so all of that row's vertices coincide and one triangle of each quad there
    // collapses.
    const float theta = std::numbers::pi_v<float> / 2.0f * static_cast<float>(i) / kHemisphereRings;
    const float up = top ? std::cos(theta) : -std::cos(theta);
    points.push_back({0.5f * std::sin(theta), centreY + 0.5f * up, std::sin(theta), up});
  }
  return points;
}

// Appends b backwards, so two halves that each run from pole to equator become one outline from
// the top pole to the bottom pole. In a sphere the two equators coincide and the band between them
// is dropped as having no area; in a capsule they lie 1 apart and that band is the straight wall.
std::vector<ProfilePoint> Joined(std::vector<ProfilePoint> a, const std::vector<ProfilePoint>& b) {
  a.insert(a.end(), b.rbegin(), b.rend());
  return a;
}

// Each face has four vertices of its own, 24 in all, since a corner shared between faces could
// carry only one normal.
MeshData Cube() {
  MeshData mesh;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      const Vector3 normal = axes[axis] * sign;
      // The other two axes span the face. They stay the same for both signs, so the corner order
      // is right for only one of the two opposite faces, and AddTriangleFacing turns the other.
      const Vector3 u = axes[(axis + 1) % 3] * 0.5f;
      const Vector3 v = axes[(axis + 2) % 3] * 0.5f;
      const Vector3 centre = normal * 0.5f;
      const std::uint32_t a = mesh.AddVertex(centre - u - v, normal, {0, 0});
      const std::uint32_t b = mesh.AddVertex(centre + u - v, normal, {1, 0});
      const std::uint32_t c = mesh.AddVertex(centre + u + v, normal, {1, 1});
      const std::uint32_t d = mesh.AddVertex(centre - u + v, normal, {0, 1});
      AddTriangleFacing(mesh, a, b, c);
      AddTriangleFacing(mesh, a, c, d);
    }
  }
  return mesh;
}

// A single 10 by 10 quad facing up, with no underside: when back faces are culled it can't be seen
// from below.
MeshData Plane() {
  MeshData mesh;
  const std::uint32_t a = mesh.AddVertex({-5, 0, -5}, Vector3::up(), {0, 0});
  const std::uint32_t b = mesh.AddVertex({5, 0, -5}, Vector3::up(), {1, 0});
  const std::uint32_t c = mesh.AddVertex({5, 0, 5}, Vector3::up(), {1, 1});
  const std::uint32_t d = mesh.AddVertex({-5, 0, 5}, Vector3::up(), {0, 1});
  AddTriangleFacing(mesh, a, b, c);
  AddTriangleFacing(mesh, a, c, d);
  return mesh;
}

}  // namespace

// The cylinder is three runs, cap, wall and cap, to keep its rims sharp. Cylinder and capsule both
// reach from -1 to 1 in height, the capsule because its half spheres of radius 0.5 are centred at
// 0.5 and -0.5. A value outside the enumeration falls through to the cube.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Cube:
      return Cube();
    case PrimitiveMesh::Sphere:
      return Revolve({Joined(Hemisphere(0.0f, true), Hemisphere(0.0f, false))});
    case PrimitiveMesh::Capsule:
      return Revolve({Joined(Hemisphere(0.5f, true), Hemisphere(-0.5f, false))});
    case PrimitiveMesh::Cylinder:
      return Revolve({{{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 1.0f}},
                      {{0.5f, 1.0f, 1.0f, 0.0f}, {0.5f, -1.0f, 1.0f, 0.0f}},
                      {{0.5f, -1.0f, 0.0f, -1.0f}, {0.0f, -1.0f, 0.0f, -1.0f}}});
    case PrimitiveMesh::Plane:
      return Plane();
  }
  return Cube();
}

}  // namespace engine
