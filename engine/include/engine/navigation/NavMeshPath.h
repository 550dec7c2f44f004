#pragma once
// A path over the navigation mesh: its corners from start to end and its status. Computed by
// NavMesh::CalculatePath or NavMeshAgent::CalculatePath and handed to NavMeshAgent::SetPath.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"

namespace engine {

class NavigationWorldImpl;

class NavMeshPath {
 public:
  std::span<const Vector3> corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners();

 private:
  friend class NavigationWorldImpl;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  // The mesh polygons it crosses, valid for the bake that made them.
  std::vector<std::uint32_t> polygons_;
  std::uint64_t bake_ = 0;
};

}  // namespace engine
