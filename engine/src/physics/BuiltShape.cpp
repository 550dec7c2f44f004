/*
 * Builds the Bullet shape for one collider description at one object scale. Sizes use the scale's
 * absolute value while centres use it signed, so a mirrored object keeps positive extents and its
 * centre moves to the other side. The offset carries the centre separately, because these Bullet
 * shapes sit around their own origin. Terrain takes its size from its data and ignores the scale.
 */
#include "BuiltShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "BulletMath.h"
#include "engine/terrain/TerrainData.h"

namespace engine {
namespace {

// Degenerate sizes would give the solver infinities; the smallest shape is a millimetre.
constexpr float kMinimumExtent = 1e-3f;
// Bullet rounds box corners by its margin; thin boxes get a margin that fits inside them.
constexpr float kBoxMargin = 0.04f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// `cylinder` is the length between the centres of the two caps, not the whole height. The plain
// Bullet capsule stands along y, so it serves direction 1.
std::unique_ptr<btCollisionShape> Capsule(float radius, float cylinder, int direction) {
  if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

void BuildTerrain(const TerrainData& data, BuiltShape& out) {
  const int n = data.heightmapResolution();
  const Vector3 size = data.size();
  // Sized once, before the shape takes the pointer: growing the vector later would leave the shape
  // reading freed memory. Moving a BuiltShape is fine, since a moved vector keeps its buffer.
  out.heights.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) out.heights[static_cast<std::size_t>(z * n + x)] = data.GetHeight(x, z);
  }
  const auto [low, high] = std::minmax_element(out.heights.begin(), out.heights.end());
  const float minHeight = *low;
  const float maxHeight = *high;
  auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, out.heights.data(), minHeight, maxHeight, 1, false);
  // n samples in a row span n - 1 cells: 5 samples over a width of 100 lie 25 apart.
  const float cells = static_cast<float>(n - 1);
  field->setLocalScaling(btVector3(std::max(size.x, kMinimumExtent) / cells, 1.0f, std::max(size.z, kMinimumExtent) / cells));
  field->buildAccelerator();
  // Bullet centres a heightfield on the middle of its bounds; the terrain starts at its corner.
  out.offset.setOrigin(btVector3(size.x * 0.5f, (minHeight + maxHeight) * 0.5f, size.z * 0.5f));
  out.shape = std::move(field);
}

}  // namespace

BuiltShape BuiltShape::Build(const ColliderShape& d, Vector3 scale, int slot) {
  BuiltShape out;
  const Vector3 s = Abs(scale);
  switch (d.kind) {
    case ColliderShape::Kind::Sphere: {
      // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
      // -3, 2) gives 1.5.
      const float radius = std::max(d.radius * std::max({s.x, s.y, s.z}), kMinimumExtent);
      out.shape = std::make_unique<btSphereShape>(radius);
      out.offset.setOrigin(ToBullet(Vector3::Scale(d.center, scale)));
      break;
    }
    case ColliderShape::Kind::Box: {
      const Vector3 half = Vector3::Max(Vector3::Scale(d.size, s) * 0.5f, Vector3{kMinimumExtent, kMinimumExtent, kMinimumExtent});
      auto box = std::make_unique<btBoxShape>(ToBullet(half));
      // Half sides of 0.5 keep the margin of 0.04, while a plate with a half thickness of 0.02
      // gets 0.005.
      box->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
      out.shape = std::move(box);
      out.offset.setOrigin(ToBullet(Vector3::Scale(d.center, scale)));
      break;
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      // The two axes across the capsule, found by wrapping round: for z (2) they are 0 and 1, x
      // and y.
      const float across = std::max(AxisOf(s, (axis + 1) % 3), AxisOf(s, (axis + 2) % 3));
      const float radius = std::max(d.radius * across, kMinimumExtent);
      const float length = d.height * AxisOf(s, axis);
      // The height includes both caps: height 2 with radius 0.5 leaves a cylinder of 1. A height
      // below twice the radius leaves 0, which is a sphere.
      out.shape = Capsule(radius, std::max(length - 2.0f * radius, 0.0f), axis);
      out.offset.setOrigin(ToBullet(Vector3::Scale(d.center, scale)));
      break;
    }
    case ColliderShape::Kind::Terrain:
      if (d.terrain != nullptr) {
        BuildTerrain(*d.terrain, out);
      } else {
        // An empty shape collides with nothing, but keeps the pointer non-null for setUserIndex
        // below.
        out.shape = std::make_unique<btEmptyShape>();
      }
      break;
  }
  out.shape->setUserIndex(slot);
  return out;
}

}  // namespace engine
