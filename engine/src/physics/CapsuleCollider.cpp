/*
 * Keeps a capsule's radius, height, axis and centre in local units and copies them out unscaled
 * through shape(). The setters for radius, height and direction check first, so a refused value
 * leaves the old one in place and ShapeChanged is not called.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  DescribeCollider(type);
  type.Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_)
      .Field("center", &CapsuleCollider::center_);
}

void CapsuleCollider::SetRadius(float radius) {
  // NaN fails every comparison, so the negated test catches it along with negative numbers;
  // isfinite is there for infinity.
  if (!(radius >= 0.0f) || !std::isfinite(radius)) throw std::invalid_argument("A capsule's radius must be finite and not negative.");
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  // Not compared with the radius, so the two can be set in either order; BuiltShape turns a height
  // that is too short into a sphere.
  if (!(height >= 0.0f) || !std::isfinite(height)) throw std::invalid_argument("A capsule's height must be finite and not negative.");
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) throw std::invalid_argument("A capsule's direction is 0 (x), 1 (y) or 2 (z).");
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace engine
