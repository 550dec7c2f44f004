#pragma once
// The base of every collider. A collider moves with the nearest enabled Rigidbody on its object
// or above it; without one it is static and follows its transform from step to step. A trigger
// reports the colliders overlapping it instead of pushing them. Disabling a collider (or its
// object) takes it out of the simulation and out of every query.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class PhysicsWorldImpl;
class Rigidbody;

class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The body this collider moves with, or null for a static collider (and while the world has
  // no physics).
  Rigidbody* attachedRigidbody() const;

  // The geometry in the object's own frame, before its scale.
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // Subclasses call this when a value of shape() changes.
  void ShapeChanged();
  template <typename T>
  static void DescribeCollider(TypeBuilder<T>& type) {
    type.Field("isTrigger", &Collider::isTrigger_);
  }

 private:
  friend class PhysicsWorldImpl;
  bool isTrigger_ = false;
  PhysicsWorldImpl* physics_ = nullptr;  // set while the collider takes part
  int slot_ = -1;
};

}  // namespace engine
