#pragma once
// What a collider is made of, in its object's own frame before the object's scale: the physics
// world builds the simulated shape from this.

#include "engine/math/Vector3.h"

namespace engine {

class TerrainData;

struct ColliderShape {
  enum class Kind { Sphere, Box, Capsule, Terrain };

  Kind kind = Kind::Sphere;
  Vector3 center{};
  float radius = 0.5f;  // sphere and capsule
  float height = 2.0f;  // capsule, end to end
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  Vector3 size{1.0f, 1.0f, 1.0f};  // box
  const TerrainData* terrain = nullptr;  // terrain; none gives a collider that touches nothing
};

}  // namespace engine
