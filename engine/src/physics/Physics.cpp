/*
 * Gives static access to the physics of the current world: each call looks the world up through
 * PhysicsWorld::Find and forwards to it or to its implementation. Without such a world, getters
 * return defaults, setters do nothing and queries find nothing.
 */
#include "engine/physics/Physics.h"

#include "PhysicsWorldImpl.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Matches the gravity that PhysicsWorldImpl gives a new world, so the getter answers alike before
// and after one exists.
constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction choice) {
  switch (choice) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  // Reached for UseGlobal, where the world's own setting decides.
  return world.queriesHitTriggers();
}

}  // namespace

Vector3 Physics::gravity() {
  const PhysicsWorld* world = PhysicsWorld::Find();
  return world != nullptr ? world->gravity() : kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
  // Without a world the value is dropped, not kept for a world created later.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  const PhysicsWorld* world = PhysicsWorld::Find();
  // With no world the answer is true.
  return world == nullptr || world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SetQueriesHitTriggers(hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  PhysicsWorld* world = PhysicsWorld::Find();
  // hitInfo is left untouched on this path.
  if (world == nullptr) return false;
  return world->impl().Raycast(origin, direction, maxDistance, layerMask, HitsTriggers(*world, queryTriggerInteraction),
                               hitInfo);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  // The other overload needs somewhere to write its hit, which is discarded here.
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
  std::vector<Collider*> found;
  PhysicsWorld* world = PhysicsWorld::Find();
  if (world != nullptr) {
    world->impl().OverlapSphere(position, radius, layerMask, HitsTriggers(*world, queryTriggerInteraction), false, found);
  }
  // An empty list can mean no match or no physics world.
  return found;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (world == nullptr) return false;
  return world->impl().CheckSphere(position, radius, layerMask, HitsTriggers(*world, queryTriggerInteraction));
}

}  // namespace engine
