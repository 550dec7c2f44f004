#pragma once
// A body moved by the simulation: gravity, forces, contacts. A kinematic body is moved by its
// transform only and pushes dynamic bodies without being pushed. The body's shape is made of the
// solid colliders on its object and below it that have no closer body. Bodies never go to sleep,
// so no contact report is missed. Moving the transform moves the body at the next step. A dynamic
// body whose object a navigation agent on the mesh moves follows the agent instead: placed where
// the agent puts the object, at the agent's velocity, and never writing its own pose back.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsWorldImpl;

class Rigidbody final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  // Throws std::invalid_argument unless the mass is positive and finite.
  void SetMass(float mass);

  // World units per second; setting takes effect at once.
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 angularVelocity);

  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  // All three rotation axes frozen.
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  // Adds to what the next physics step applies; ignored by kinematic bodies.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorldImpl;
  void SettingsChanged();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
  Vector3 velocity_{};
  Vector3 angularVelocity_{};
  // Waiting for the next step: a velocity change, and a torque impulse plus an angular
  // velocity change (the impulse needs the inertia the step knows).
  Vector3 pendingVelocityChange_{};
  Vector3 pendingTorqueImpulse_{};
  Vector3 pendingAngularVelocityChange_{};
  PhysicsWorldImpl* physics_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
