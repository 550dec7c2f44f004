/*
 * Empties a path and marks it invalid, so SetPath refuses it.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

void NavMeshPath::ClearCorners() {
  corners_.clear();
  polygons_.clear();
  status_ = NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
