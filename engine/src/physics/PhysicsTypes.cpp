/*
 * Registers the rigidbody, collider and particle system components with the global type registry,
 * after the terrain types have been registered.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/TerrainTypes.h"

namespace engine {

void RegisterPhysicsTypes() {
  RegisterTerrainTypes();
  auto& registry = TypeRegistry::Global();
  // The names are plain strings, independent of the C++ class names, so renaming a class does not
  // change its registered name.
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<TerrainCollider>("TerrainCollider");
  registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
