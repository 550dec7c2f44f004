#pragma once
// The nearest thing a ray met. The collider pointer is valid for the current frame.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
 public:
  RaycastHit() = default;
  RaycastHit(Vector3 point, Vector3 normal, float distance, Collider* collider)
      : point_(point), normal_(normal), distance_(distance), collider_(collider) {}

  Vector3 point() const { return point_; }
  // Unit, out of the surface that was hit, towards the ray's origin.
  Vector3 normal() const { return normal_; }
  float distance() const { return distance_; }
  Collider* collider() const { return collider_; }
  // The hit collider's body, null for a static collider.
  Rigidbody* rigidbody() const;
  // The hit collider's transform.
  Transform* transform() const;

 private:
  Vector3 point_{};
  Vector3 normal_{};
  float distance_ = 0.0f;
  Collider* collider_ = nullptr;
};

}  // namespace engine
