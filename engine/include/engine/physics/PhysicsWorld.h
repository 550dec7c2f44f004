#pragma once
// The simulation of one world. Create it after its World and destroy it first; it joins the
// world's fixed steps, takes in the colliders, bodies and particle systems already live, and
// every one enabled later. Each fixed step: settings and transform changes go in (a moved
// transform teleports its body or collider), the simulation advances one fixed step, dynamic
// bodies write their placement back (except those following a navigation agent, whose agent
// places them), then trigger and collision reports go out (enter, stay, exit, from comparing
// the touching pairs with those of the previous step; pairs already touching when a collider
// appears enter), then particle collisions.
//
// Which pairs report: a trigger with any other collider (trigger or solid) when either has a
// rigid body, kinematic or not, and two solid colliders when one of them moves with a dynamic
// body. Colliders of one body never pair. The layer matrix of the project's Layers.json filters
// every pair. Reports go to every behaviour of both colliders' objects (disabled ones included)
// and of their bodies' objects where those differ; a pair whose collider was destroyed in the
// meantime reports nothing more.

#include <memory>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerSettings.h"

namespace engine {

class PhysicsWorldImpl;

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current world's physics, or null.
  static PhysicsWorld* Find();

  void FixedStep() override;

  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);
  const LayerSettings& layers() const;

  PhysicsWorldImpl& impl() { return *impl_; }

 private:
  World& world_;
  std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
