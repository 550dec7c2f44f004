#pragma once
// The world's physics and the local advertising network, set up from the project data and kept
// for the run. Create it after the world and destroy it first.

#include "ProjectData.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace arena {

class GameServices {
 public:
  // Installs the ad network as the advertising provider until destroyed.
  GameServices(engine::World& world, const ProjectData& data);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  engine::PhysicsWorld& physics() { return physics_; }
  engine::SimulatedAdNetwork& adNetwork() { return adNetwork_; }

 private:
  engine::PhysicsWorld physics_;
  engine::SimulatedAdNetwork adNetwork_;
  engine::IAdvertising* previousAdvertising_;
};

}  // namespace arena
