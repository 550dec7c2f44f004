#pragma once
// The navigation of one world: the baked mesh, its queries and the crowd of agents. Create it
// after its World and destroy it first. After each frame's per-frame steps it moves the crowd by
// the frame's scaled time and writes the agents back to their transforms.

#include <memory>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class GameObject;
class NavigationWorldImpl;

class NavigationWorld final : public WorldSystem {
 public:
  explicit NavigationWorld(World& world);
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  // The current world's navigation, or null.
  static NavigationWorld* Find();

  void AfterUpdate() override;

  // Bakes over the active terrains of `root` and its children (see NavMeshSurface).
  void Bake(const GameObject& root);
  bool hasNavMesh() const;

  NavigationWorldImpl& impl() { return *impl_; }

 private:
  World& world_;
  std::unique_ptr<NavigationWorldImpl> impl_;
};

}  // namespace engine
