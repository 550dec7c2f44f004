#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere scaled by the largest of its object's scale factors.
class SphereCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  float radius() const { return radius_; }
  // Throws std::invalid_argument for a negative or non-finite radius.
  void SetRadius(float radius);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

}  // namespace engine
