#pragma once
// A character that walks the navigation mesh, steered by the world's crowd among the other agents.
// Each frame, after the per-frame steps, its transform takes the position the crowd's last step
// gave it, raised by baseOffset, and turns towards its motion at angularSpeed; the crowd steps
// beside the rest of the frame, so agents show it one frame late. What it reports (velocity,
// remainingDistance, pathStatus, ...) is as of that write, with the changes asked for since.
// An agent joins the crowd when it is enabled and the mesh is near its position (within twice
// the largest agent radius across and 1.5 times it up or down); otherwise it is off the mesh and
// does nothing until enabled again or warped. Moving its transform by code puts it down again
// where it was moved. A dynamic body on its object follows the agent (see Rigidbody).

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/ObstacleAvoidanceType.h"

namespace engine {

class NavigationWorldImpl;

class NavMeshAgent final : public Behaviour {
 public:
  static void Describe(TypeBuilder<NavMeshAgent>& type);
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  // Degrees per second.
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  // The agent holds still once its remaining distance is at most this.
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }
  // On: slows down within two radii of the end of a path. Off: keeps its speed until the way left
  // is at most the stopping distance (or would be passed within the frame), then brakes at its
  // acceleration, running on by its braking distance, and holds until given another destination.
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool braking) { autoBraking_ = braking; }
  // Kept for the data; the crowd always plans again when a path stops being valid.
  bool autoRepath() const { return autoRepath_; }
  void SetAutoRepath(bool repath) { autoRepath_ = repath; }
  ObstacleAvoidanceType obstacleAvoidanceType() const { return obstacleAvoidanceType_; }
  void SetObstacleAvoidanceType(ObstacleAvoidanceType type);
  // Without the walkable bit the agent finds no path.
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask);

  // A stopped agent keeps its path and brakes.
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);
  bool isOnNavMesh() const;
  Vector3 destination() const;
  // The way left along the path, 0 without one.
  float remainingDistance() const;
  Vector3 velocity() const;
  NavMeshPathStatus pathStatus() const;
  bool hasPath() const;
  bool pathPending() const;

  // Each is false, changing nothing, for an agent that is off the mesh.
  // Plans a path to the mesh point nearest to the target, over the next frames.
  bool SetDestination(Vector3 target);
  // Follows a path made by CalculatePath; false for an invalid one.
  bool SetPath(const NavMeshPath& path);
  // Plans a path from the agent to the target at once, without following it.
  bool CalculatePath(Vector3 targetPosition, NavMeshPath& path) const;
  // Puts the agent down at the mesh point nearest to the position.
  bool Warp(Vector3 newPosition);
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorldImpl;
  void SettingsChanged();

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  bool autoBraking_ = true;
  bool autoRepath_ = true;
  ObstacleAvoidanceType obstacleAvoidanceType_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  int areaMask_ = -1;
  bool isStopped_ = false;
  NavigationWorldImpl* navigation_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
