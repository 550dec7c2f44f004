/*
 * Connects a collider with the physics world: enabling adds it, disabling or destroying it takes
 * it out, and changes are passed on only while physics_ is set.
 */
#include "engine/physics/Collider.h"

#include "PhysicsWorldImpl.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
  if (physics_ != nullptr) physics_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same value again spares the world a ColliderChanged call.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return physics_ != nullptr ? physics_->AttachedBody(*this) : nullptr; }

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->impl().AddCollider(*this);
}

void Collider::OnDisable() {
  if (physics_ != nullptr) physics_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (physics_ != nullptr) physics_->ColliderChanged(*this);
}

}  // namespace engine
