// Ray casts and sphere overlaps, with the layer mask and the trigger choice checked per collider
// (a body's colliders may sit on objects of different layers), and terrains solid below their
// surface.

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

namespace engine {
namespace {

// Rays are cut here: an infinite ray would lose all precision.
constexpr float kLongestRay = 100000.0f;
// Overlap reports may come back a hair apart when the shapes just touch.
constexpr float kTouchTolerance = 1e-4f;

// Keeps the nearest hit whose collider passes the mask and the trigger choice, and remembers its
// slot beside the point, normal and fraction that the base class stores.
class RayCallback final : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& physics, int layerMask,
              bool hitTriggers)
      : ClosestRayResultCallback(from, to), physics_(physics), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  // Filtering happens per collider in addSingleResult, not by Bullet's group bits.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // Bullet gives a compound's child index in m_triangleIndex. A simple object comes without
    // shape info, and -1 does for it, since SlotOf looks at the index only for compounds.
    const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    const int found = physics_.SlotOf(*result.m_collisionObject, child);
    // Returning the fraction unchanged leaves the ray as long as it was, so a refused trigger at
    // 0.2 does not hide a wall at 0.6.
    if (found < 0 || !physics_.Accepts(found, layerMask_, hitTriggers_)) return m_closestHitFraction;
    // The base call below shortens the ray to this hit, so a later accepted hit is no farther away
    // and may replace the slot.
    slot = found;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  int slot = -1;

 private:
  const PhysicsWorldImpl& physics_;
  int layerMask_;
  bool hitTriggers_;
};

// Collects the colliders that touch the probe sphere. One collider can yield many contact points;
// its stamp in seen_ lets only the first accepted one add it.
class SphereCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  SphereCallback(const btCollisionObject& probe, const PhysicsWorldImpl& physics, int layerMask, bool hitTriggers,
                 bool firstOnly, std::vector<std::uint32_t>& seen, std::uint32_t stamp, std::vector<Collider*>& out)
      : probe_(probe),
        physics_(physics),
        layerMask_(layerMask),
        hitTriggers_(hitTriggers),
        firstOnly_(firstOnly),
        seen_(seen),
        stamp_(stamp),
        out_(out) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // contactTest has no early exit, so refusing the remaining pairs is what cuts a firstOnly
    // search short.
    return !done_ && proxy->m_clientObject != &probe_;
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Distance is negative for overlapping shapes: -0.2 and 0.00005 count as touching, 0.001 does
    // not. contactTest ignores the returned value.
    if (done_ || point.getDistance() > kTouchTolerance) return 0.0f;
    // The probe may come on either side, so it is told apart by address, and the child index below
    // is taken from the other object's side.
    const bool otherIsFirst = wrap0->getCollisionObject() != &probe_;
    const btCollisionObjectWrapper* other = otherIsFirst ? wrap0 : wrap1;
    // A compound's child comes with its own shape; a heightfield's triangle with a temporary one.
    int slot = other->getCollisionShape()->getUserIndex();
    if (slot < 0) slot = physics_.SlotOf(*other->getCollisionObject(), otherIsFirst ? index0 : index1);
    if (slot < 0 || seen_[static_cast<std::size_t>(slot)] == stamp_ || !physics_.Accepts(slot, layerMask_, hitTriggers_)) {
      return 0.0f;
    }
    seen_[static_cast<std::size_t>(slot)] = stamp_;
    out_.push_back(physics_.ColliderAt(slot));
    done_ = firstOnly_;
    return 0.0f;
  }

 private:
  const btCollisionObject& probe_;
  const PhysicsWorldImpl& physics_;
  int layerMask_;
  bool hitTriggers_;
  bool firstOnly_;
  bool done_ = false;
  std::vector<std::uint32_t>& seen_;
  std::uint32_t stamp_;
  std::vector<Collider*>& out_;
};

}  // namespace

// The slot travels as the user index of a shape: the object's own, or that of each child in a
// compound. A compound with a child index out of range gives -1, which callers must check before
// indexing the records.
int PhysicsWorldImpl::SlotOf(const btCollisionObject& object, int childIndex) const {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape->isCompound()) return shape->getUserIndex();
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return -1;
  return compound->getChildShape(childIndex)->getUserIndex();
}

// The layer is read from the game object at the time of the query, not from the record's copy. A
// mask of 256 takes layer 8 only, as 256 >> 8 & 1 is 1; a mask of -1 takes every layer.
bool PhysicsWorldImpl::Accepts(int slot, int layerMask, bool hitTriggers) const {
  const ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
  if (record.component == nullptr || (record.trigger && !hitTriggers)) return false;
  const auto mask = static_cast<std::uint32_t>(layerMask);
  return (mask >> record.component->gameObject().layer() & 1u) != 0;
}

// Tests the sphere against the ground below the surface, using the height at the closest point of
// the terrain's rectangle. On a 100 by 100 terrain at the origin, a sphere of radius 5 at x 103, z
// 50 is 3 across from the edge, so its bottom there is sqrt(25 - 9) = 4 below its centre. With
// radius 0 this tests a single point.
bool PhysicsWorldImpl::TerrainSolidAt(const ColliderRecord& record, Vector3 center, float radius) const {
  const TerrainData* data = record.terrainData;
  if (data == nullptr) return false;
  const Vector3 size = data->size();
  const float x = center.x - record.position.x;
  const float z = center.z - record.position.z;
  const float nearestX = std::clamp(x, 0.0f, size.x);
  const float nearestZ = std::clamp(z, 0.0f, size.z);
  const float across = std::hypot(x - nearestX, z - nearestZ);
  if (across > radius) return false;
  // The lowest point of the sphere above the terrain's nearest column.
  const float bottom = center.y - std::sqrt(radius * radius - across * across);
  return bottom <= record.position.y + data->SampleHeight(nearestX, nearestZ);
}

bool PhysicsWorldImpl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers,
                               RaycastHit& hit) {
  Flush();
  const float length = direction.magnitude();
  // Written as negated comparisons so that NaN fails them too. `hit` is left untouched whenever
  // the result is false.
  if (!(length > 1e-6f) || !(maxDistance >= 0.0f)) return false;
  const Vector3 unit = direction / length;
  for (int slot : terrainSlots_) {
    const ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
    // To Bullet a heightfield is a surface without an inside, so a ray starting below it is
    // answered here: distance 0, normal up, ahead of whatever the ray would meet later.
    if (Accepts(slot, layerMask, hitTriggers) && TerrainSolidAt(record, origin, 0.0f)) {
      hit = RaycastHit(origin, Vector3::up(), 0.0f, record.component);
      return true;
    }
  }
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * reach);
  RayCallback callback(from, to, *this, layerMask, hitTriggers);
  world_->rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  // The fraction is relative to the shortened ray: with an infinite maxDistance, reach is 100000
  // and a fraction of 0.0005 means a distance of 50.
  hit = RaycastHit(FromBullet(callback.m_hitPointWorld), FromBullet(callback.m_hitNormalWorld).normalized(),
                   callback.m_closestHitFraction * reach, ColliderAt(callback.slot));
  return true;
}

void PhysicsWorldImpl::OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers, bool firstOnly,
                                     std::vector<Collider*>& out) {
  Flush();
  if (!(radius >= 0.0f)) return;
  // A new stamp makes all earlier marks stale without clearing them. When the counter wraps to 0,
  // old marks could match again, so they are wiped and counting restarts at 1.
  if (++queryStamp_ == 0) {
    std::fill(seenInQuery_.begin(), seenInQuery_.end(), 0u);
    queryStamp_ = 1;
  }
  btSphereShape sphere(std::max(radius, kTouchTolerance));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  SphereCallback callback(probe, *this, layerMask, hitTriggers, firstOnly, seenInQuery_, queryStamp_, out);
  world_->contactTest(&probe, callback);
  // contactTest finds terrain only at its surface; this pass adds terrains whose ground encloses
  // the sphere, skipping those already found.
  for (int slot : terrainSlots_) {
    // With firstOnly, `out` has to be empty on entry, since any entry ends the search here.
    // CheckSphere clears its scratch list for that reason.
    if (firstOnly && !out.empty()) return;
    const ColliderRecord& record = colliders_[static_cast<std::size_t>(slot)];
    if (seenInQuery_[static_cast<std::size_t>(slot)] == queryStamp_ || !Accepts(slot, layerMask, hitTriggers)) continue;
    if (!TerrainSolidAt(record, center, radius)) continue;
    seenInQuery_[static_cast<std::size_t>(slot)] = queryStamp_;
    out.push_back(record.component);
  }
}

bool PhysicsWorldImpl::CheckSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
  scratchFound_.clear();
  OverlapSphere(center, radius, layerMask, hitTriggers, true, scratchFound_);
  return !scratchFound_.empty();
}

}  // namespace engine
