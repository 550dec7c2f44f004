/*
 * Holds an agent's settings and its link to the navigation world. The setters here store a value
 * and report the change, while path, velocity and destination are asked of navigation_. That
 * pointer is null while the agent is not registered: queries then give neutral answers and
 * commands that return a bool return false. OnEnable asks the world to add the agent; OnDisable
 * and the destructor remove it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "NavigationWorldImpl.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {

float RequireNonNegative(float value, const char* what) {
  // Written as a negated comparison so that NaN, which fails it, is rejected too; isfinite catches
  // infinity.
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    throw std::invalid_argument(std::string("An agent's ") + what + " must be finite and not negative.");
  }
  return value;
}

}  // namespace

// isStopped_ is not listed, so it is no part of the described state.
void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
  type.Field("speed", &NavMeshAgent::speed_)
      .Field("acceleration", &NavMeshAgent::acceleration_)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed_)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance_)
      .Field("radius", &NavMeshAgent::radius_)
      .Field("height", &NavMeshAgent::height_)
      .Field("baseOffset", &NavMeshAgent::baseOffset_)
      .Field("autoBraking", &NavMeshAgent::autoBraking_)
      .Field("autoRepath", &NavMeshAgent::autoRepath_)
      .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType_)
      .Field("areaMask", &NavMeshAgent::areaMask_);
}

NavMeshAgent::~NavMeshAgent() {
  // An agent destroyed while still registered is taken out here, so the navigation side does not
  // go on using a dead object.
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
  // The check runs before the assignment, so a bad value throws and leaves the old speed in place.
  // The other checked setters work the same way.
  speed_ = RequireNonNegative(speed, "speed");
  SettingsChanged();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
  acceleration_ = RequireNonNegative(acceleration, "acceleration");
  SettingsChanged();
}

void NavMeshAgent::SetRadius(float radius) {
  radius_ = RequireNonNegative(radius, "radius");
  SettingsChanged();
}

void NavMeshAgent::SetHeight(float height) {
  height_ = RequireNonNegative(height, "height");
  SettingsChanged();
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType type) {
  obstacleAvoidanceType_ = type;
  SettingsChanged();
}

void NavMeshAgent::SetAreaMask(int mask) {
  areaMask_ = mask;
  SettingsChanged();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
  // Only the flag is set and reported; the path is not touched here.
  isStopped_ = stopped;
  SettingsChanged();
}

bool NavMeshAgent::isOnNavMesh() const { return navigation_ != nullptr && navigation_->IsOnMesh(*this); }

Vector3 NavMeshAgent::destination() const {
  // An unregistered agent's destination is the place where it stands.
  return navigation_ != nullptr ? navigation_->Destination(*this) : transform().position();
}

float NavMeshAgent::remainingDistance() const {
  // An unregistered agent also answers 0, so 0 alone does not prove arrival; hasPath tells the two
  // apart when a path is still held.
  return navigation_ != nullptr ? navigation_->RemainingDistance(*this) : 0.0f;
}

Vector3 NavMeshAgent::velocity() const { return navigation_ != nullptr ? navigation_->Velocity(*this) : Vector3::zero(); }

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  return navigation_ != nullptr ? navigation_->PathStatus(*this) : NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::hasPath() const { return navigation_ != nullptr && navigation_->HasPath(*this); }

bool NavMeshAgent::pathPending() const { return navigation_ != nullptr && navigation_->PathPending(*this); }

bool NavMeshAgent::SetDestination(Vector3 target) {
  // While unregistered the target is dropped, not kept for a later OnEnable, so it has to be set
  // again.
  return navigation_ != nullptr && navigation_->SetDestination(*this, target);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) { return navigation_ != nullptr && navigation_->SetPath(*this, path); }

bool NavMeshAgent::CalculatePath(Vector3 targetPosition, NavMeshPath& path) const {
  // While unregistered this leaves path as it was, unlike NavMesh::CalculatePath, which clears the
  // corners when there is no world.
  return navigation_ != nullptr && navigation_->CalculatePath(*this, targetPosition, path);
}

bool NavMeshAgent::Warp(Vector3 newPosition) { return navigation_ != nullptr && navigation_->Warp(*this, newPosition); }

void NavMeshAgent::ResetPath() {
  if (navigation_ != nullptr) navigation_->ResetPath(*this);
}

void NavMeshAgent::OnEnable() {
  // If no world exists at this moment the agent stays unregistered, and nothing here tries again
  // before the next OnEnable.
  if (NavigationWorld* world = NavigationWorld::Find()) world->impl().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  if (navigation_ != nullptr) navigation_->RemoveAgent(*this);
}

void NavMeshAgent::SettingsChanged() {
  // Changes made while unregistered are simply stored in the fields.
  if (navigation_ != nullptr) navigation_->AgentChanged(*this);
}

}  // namespace engine
