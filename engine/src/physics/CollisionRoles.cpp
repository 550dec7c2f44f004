/*
 * Sorts out broadphase pairs by layers, then by shared body, then by roles. The last two are read
 * from the objects' user indices.
 */
#include "CollisionRoles.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
      (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
    return false;
  }
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  // -1 stands for no body, so without the first test two objects without bodies would count as
  // one.
  if (a->getUserIndex2() >= 0 && a->getUserIndex2() == b->getUserIndex2()) return false;
  const int roleA = a->getUserIndex3();
  const int roleB = b->getUserIndex3();
  const bool triggerA = (roleA & kRoleTrigger) != 0;
  const bool triggerB = (roleB & kRoleTrigger) != 0;
  if (triggerA || triggerB) return a->getUserIndex2() >= 0 || b->getUserIndex2() >= 0;
  // Two static or kinematic solids give 0 and are dropped; one dynamic side is enough.
  return ((roleA | roleB) & kRoleDynamic) != 0;
}

}  // namespace engine
