/*
 * Keeps a box's size and centre in local units: Describe lists them as fields, the setters store a
 * new value and then call ShapeChanged, and shape() copies both out unscaled.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  DescribeCollider(type);
  type.Field("size", &BoxCollider::size_).Field("center", &BoxCollider::center_);
}

void BoxCollider::SetSize(Vector3 size) {
  for (float side : {size.x, size.y, size.z}) {
    // Written as a negation so that NaN is refused too; a throw comes before size_ is touched.
    if (!(side >= 0.0f) || !std::isfinite(side)) throw std::invalid_argument("A box's sides must be finite and not negative.");
  }
  size_ = size;
  ShapeChanged();
}

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace engine
