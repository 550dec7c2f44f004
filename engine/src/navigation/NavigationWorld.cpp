/*
 * Ties a navigation world to its World and passes frames and bakes on to the implementation. The
 * constructor enters the pair in a shared list, Find looks up the current world there, and the
 * destructor takes the entry out.
 */
#include "engine/navigation/NavigationWorld.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "NavigationWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/terrain/Terrain.h"

namespace engine {
namespace {

std::vector<std::pair<World*, NavigationWorld*>>& Registry() {
  static std::vector<std::pair<World*, NavigationWorld*>> registry;
  return registry;
}

}  // namespace

NavigationWorld::NavigationWorld(World& world) : world_(world), impl_(std::make_unique<NavigationWorldImpl>()) {
  // Checked before registering: a throwing constructor runs no destructor, so an entry made
  // earlier would dangle.
  for (const auto& entry : Registry()) {
    if (entry.first == &world) throw std::logic_error("This world has a navigation world already.");
  }
  Registry().emplace_back(&world, this);
  world.AddSystem(*this);
  // Picks up agents already enabled. Until a bake they only hold a slot; SetMesh places them.
  world.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (NavMeshAgent* agent : object.GetComponents<NavMeshAgent>()) {
      if (agent->isActiveAndEnabled()) impl_->AddAgent(*agent);
    }
  });
}

NavigationWorld::~NavigationWorld() {
  world_.RemoveSystem(*this);
  std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
}

NavigationWorld* NavigationWorld::Find() {
  if (!World::HasCurrent()) return nullptr;
  World* current = &World::Current();
  for (const auto& [world, navigation] : Registry()) {
    if (world == current) return navigation;
  }
  return nullptr;
}

// A zero delta still writes back the previous step but starts no new one.
void NavigationWorld::AfterUpdate() { impl_->Update(world_.time().deltaTime); }

void NavigationWorld::Bake(const GameObject& root) {
  std::vector<TerrainSource> sources;
  for (const Terrain* terrain : root.GetComponentsInChildren<Terrain>()) {
    if (terrain->terrainData()) sources.push_back({terrain->terrainData().get(), terrain->GetPosition()});
  }
  // A null mesh is passed on too, which drops the old mesh and crowd.
  impl_->SetMesh(NavMeshBuilder::Build(sources));
}

bool NavigationWorld::hasNavMesh() const { return impl_->hasMesh(); }

}  // namespace engine
