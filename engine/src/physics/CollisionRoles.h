#pragma once
// What the broadphase needs to know about a simulated object to decide whether a pair can report
// anything, kept in Bullet's spare user indices: userIndex names the collider (or -1 for a body
// made of several), userIndex2 the body it belongs to (or -1), userIndex3 these roles.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

enum CollisionRole : int {
  kRoleTrigger = 1,
  kRoleDynamic = 2,
};

// Pairs worth the narrowphase: the layer matrix allows them, they do not belong to one body, and
// they can report: a trigger with anything when either side has a body (kinematic counts), or two
// solids of which one is dynamic.
class CollisionFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
