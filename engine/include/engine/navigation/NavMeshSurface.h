#pragma once
// Marks the object whose terrains (its own and its children's) the navigation mesh is baked over.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistryFwd.h"

namespace engine {

class NavMeshSurface final : public Behaviour {
 public:
  // Bakes the world's navigation mesh now, replacing any earlier one, for agents of radius 0.5
  // and height 2 that climb steps up to 0.4 and slopes up to 45 degrees. Agents already enabled
  // are put down on the new mesh. Throws std::logic_error when the world has no navigation.
  void BuildNavMesh();
};

}  // namespace engine
