#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box with its object's rotation, each side scaled by the object's scale along it.
class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 size() const { return size_; }
  // Throws std::invalid_argument for a negative or non-finite side.
  void SetSize(Vector3 size);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

  ColliderShape shape() const override;

 private:
  Vector3 size_{1.0f, 1.0f, 1.0f};
  Vector3 center_{};
};

}  // namespace engine
