/*
 * Holds a sphere's radius and center, registers both as named fields, and copies them into a
 * ColliderShape on request. Each setter stores its value before calling ShapeChanged.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  DescribeCollider(type);
  type.Field("radius", &SphereCollider::radius_).Field("center", &SphereCollider::center_);
}

void SphereCollider::SetRadius(float radius) {
  // NaN fails the comparison and infinity fails isfinite. Zero is accepted, and a rejected value
  // leaves the old radius in place.
  if (!(radius >= 0.0f) || !std::isfinite(radius)) throw std::invalid_argument("A sphere's radius must be finite and not negative.");
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace engine
