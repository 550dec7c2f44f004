/*
 * Attaches a physics simulation to a World and lets other code find it again. The constructor
 * records the pair in a process-wide list, joins the world's systems and takes in the components
 * that are already live; Find searches that list for the current world, and FixedStep advances the
 * simulation. The destructor undoes both registrations.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::vector<std::pair<World*, PhysicsWorld*>>& Registry() {
  // The pointers are not owning. Each PhysicsWorld removes its own entry when destroyed, so
  // entries do not outlive it.
  static std::vector<std::pair<World*, PhysicsWorld*>> registry;
  return registry;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), impl_(std::make_unique<PhysicsWorldImpl>(LayerSettings::ForAssets(world.assetsDir()))) {
  for (const auto& entry : Registry()) {
    // Thrown before anything is registered, so a failed construction leaves neither a list entry
    // nor a system behind.
    if (entry.first == &world) throw std::logic_error("This world has a physics world already.");
  }
  Registry().emplace_back(&world, this);
  world.AddSystem(*this);
  // Bodies first, so colliders that are already live attach to them at once.
  std::vector<Collider*> colliders;
  world.ForEachObject([&](GameObject& object) {
    // Components on inactive objects are left out; a ParticleSystem, for one, adds itself in
    // OnEnable.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body != nullptr && body->isActiveAndEnabled()) {
        impl_->AddBody(*body);
      } else if (auto* collider = dynamic_cast<Collider*>(component.get());
                 collider != nullptr && collider->isActiveAndEnabled()) {
        colliders.push_back(collider);
      } else if (auto* system = dynamic_cast<ParticleSystem*>(component.get());
                 system != nullptr && system->isActiveAndEnabled()) {
        impl_->AddParticleSystem(*system);
      }
    }
  });
  // AddCollider only queues the collider; its body is looked up when the implementation flushes.
  for (Collider* collider : colliders) impl_->AddCollider(*collider);
}

PhysicsWorld::~PhysicsWorld() {
  world_.RemoveSystem(*this);
  std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

PhysicsWorld* PhysicsWorld::Find() {
  // Checked first because World::Current is used here only once a current world is known to exist.
  if (!World::HasCurrent()) return nullptr;
  World* current = &World::Current();
  for (const auto& [world, physics] : Registry()) {
    if (world == current) return physics;
  }
  return nullptr;
}

// Uses the world's fixed time step, so every step has the length set there.
void PhysicsWorld::FixedStep() { impl_->Step(world_.time().fixedDeltaTime); }

Vector3 PhysicsWorld::gravity() const { return impl_->gravity(); }
void PhysicsWorld::SetGravity(Vector3 gravity) { impl_->SetGravity(gravity); }
bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }
const LayerSettings& PhysicsWorld::layers() const { return impl_->layers(); }

}  // namespace engine
