#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with half-sphere caps along one local axis. The height (end to end) scales with the
// object's scale along that axis, the radius with the larger of the other two.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  float radius() const { return radius_; }
  // Throws std::invalid_argument for a negative or non-finite radius.
  void SetRadius(float radius);
  float height() const { return height_; }
  // Throws std::invalid_argument for a negative or non-finite height.
  void SetHeight(float height);
  // 0 along x, 1 along y, 2 along z; throws std::invalid_argument for anything else.
  int direction() const { return direction_; }
  void SetDirection(int direction);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
  Vector3 center_{};
};

}  // namespace engine
