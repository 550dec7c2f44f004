#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The answer of NavMesh::SamplePosition: the mesh point found, if any.
struct NavMeshHit {
 public:
  NavMeshHit() = default;
  NavMeshHit(Vector3 position, float distance) : position_(position), distance_(distance), hit_(true) {}

  Vector3 position() const { return position_; }
  Vector3 normal() const { return hit_ ? Vector3::up() : Vector3::zero(); }
  float distance() const { return distance_; }
  // The area bits of the point: every baked polygon is walkable (bit 0).
  int mask() const { return hit_ ? 1 : 0; }
  bool hit() const { return hit_; }

 private:
  Vector3 position_{};
  float distance_ = 0.0f;
  bool hit_ = false;
};

}  // namespace engine
