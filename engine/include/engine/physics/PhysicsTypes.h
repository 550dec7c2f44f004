#pragma once

namespace engine {

// Registers the rigid body, the colliders and the particle system with the type registry (and
// the terrain types the terrain collider refers to); safe to call again.
void RegisterPhysicsTypes();

}  // namespace engine
