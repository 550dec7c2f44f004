#pragma once
// A collider's simulated shape, built for one scale, and where it sits in its object's frame.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  // The heightfield's samples in world units; a heightfield shape reads them in place.
  std::vector<float> heights;
  // From the object's pose to the shape's frame: the centre, or the heightfield's middle.
  btTransform offset = btTransform::getIdentity();

  // `slot` is stored on the shape so contacts and queries can name the collider.
  static BuiltShape Build(const ColliderShape& description, Vector3 scale, int slot);
};

}  // namespace engine
