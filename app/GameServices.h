#pragma once
// Everything the game's scenes rely on besides the world itself: physics and navigation, the
// local advertising network and the analytics recorder, set up from the project data and kept
// for the run. Create it after the world and destroy it first.

#include "ProjectData.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace arena {

class GameServices {
 public:
  // Installs the ad network and the analytics recorder (writing into the world's data folder)
  // as the providers until destroyed.
  GameServices(engine::World& world, const ProjectData& data);
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  engine::PhysicsWorld& physics() { return physics_; }
  engine::NavigationWorld& navigation() { return navigation_; }
  engine::SimulatedAdNetwork& adNetwork() { return adNetwork_; }
  engine::AnalyticsRecorder& analytics() { return analytics_; }

 private:
  engine::PhysicsWorld physics_;
  engine::NavigationWorld navigation_;
  engine::SimulatedAdNetwork adNetwork_;
  engine::AnalyticsRecorder analytics_;
  engine::IAdvertising* previousAdvertising_;
  engine::IAnalytics* previousAnalytics_;
};

// Registers every engine and game type that scenes name, so the loader knows them.
void RegisterSceneTypes();

}  // namespace arena
