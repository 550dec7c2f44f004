/*
 * Holds a body's settings and velocities and passes changes on to the physics world while the body
 * is bound to one. Setters store the value first and then notify the world, so values set while
 * unbound stay in the fields. Forces and torques are not applied at once but summed in pending
 * fields, and kinematic bodies ignore them.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "PhysicsWorldImpl.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Field("mass", &Rigidbody::mass_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_)
      .Field("collisionDetectionMode", &Rigidbody::collisionDetectionMode_);
}

Rigidbody::~Rigidbody() {
  // The world's record holds a plain pointer to this body, so it must go before the body does.
  if (physics_ != nullptr) physics_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // The negated comparison also rejects NaN. AddForce divides by the mass and relies on this
  // check.
  if (!(mass > 0.0f) || !std::isfinite(mass)) throw std::invalid_argument("A body's mass must be positive and finite.");
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = velocity;
  // Reported apart from SettingsChanged, as a new velocity is no change of settings.
  if (physics_ != nullptr) physics_->BodyVelocityChanged(*this);
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
  angularVelocity_ = angularVelocity;
  if (physics_ != nullptr) physics_->BodyVelocityChanged(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  if (constraints_ == constraints) return;
  constraints_ = constraints;
  SettingsChanged();
}

bool Rigidbody::freezeRotation() const {
  // True only if all the bits of FreezeRotation are set; a part of them is not enough.
  return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (collisionDetectionMode_ == mode) return;
  collisionDetectionMode_ = mode;
  SettingsChanged();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Each mode is turned into a velocity change at once, with the mass of this moment. With
      // mass 2 and a step of 0.02, a Force of 10 adds 10 * 0.02 / 2 = 0.1, an Impulse of 10 adds
      // 5.
      pendingVelocityChange_ += force * (Time::fixedDeltaTime() / mass_);
      break;
    case ForceMode::Acceleration:
      pendingVelocityChange_ += force * Time::fixedDeltaTime();
      break;
    case ForceMode::Impulse:
      pendingVelocityChange_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      pendingVelocityChange_ += force;
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      // Unlike forces, torques that depend on the body's inertia are summed apart from direct
      // changes of angular velocity.
      pendingTorqueImpulse_ += torque * Time::fixedDeltaTime();
      break;
    case ForceMode::Impulse:
      pendingTorqueImpulse_ += torque;
      break;
    case ForceMode::Acceleration:
      pendingAngularVelocityChange_ += torque * Time::fixedDeltaTime();
      break;
    case ForceMode::VelocityChange:
      pendingAngularVelocityChange_ += torque;
      break;
  }
}

void Rigidbody::OnEnable() {
  // Without a world the body simply stays unbound.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->impl().AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (physics_ != nullptr) physics_->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
  if (physics_ != nullptr) physics_->BodyChanged(*this);
}

}  // namespace engine
