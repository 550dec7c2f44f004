#include "GameServices.h"

#include "engine/services/Services.h"

namespace arena {

GameServices::GameServices(engine::World& world, const ProjectData& data)
    : physics_(world),
      adNetwork_(world, data.adNetwork),
      previousAdvertising_(engine::Services::SetAdvertising(&adNetwork_)) {
  physics_.SetQueriesHitTriggers(data.physics.queriesHitTriggers);
}

GameServices::~GameServices() { engine::Services::SetAdvertising(previousAdvertising_); }

}  // namespace arena
