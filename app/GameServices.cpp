/*
 * Builds the services a run needs and swaps two of them into the engine's global provider slots,
 * keeping the former providers to put back at the end. Type registration is separate and touches
 * no instance.
 */
#include "GameServices.h"

#include "_Scripts/GameTypes.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/rendering/RenderingTypes.h"
#include "engine/services/Services.h"
#include "engine/services/ServicesTypes.h"
#include "engine/ui/UiTypes.h"

namespace arena {

GameServices::GameServices(engine::World& world, const ProjectData& data)
    : physics_(world),
      navigation_(world),
      adNetwork_(world, data.adNetwork),
      analytics_(world.application().persistentDataPath()),
      previousAdvertising_(engine::Services::SetAdvertising(&adNetwork_)),
      previousAnalytics_(engine::Services::SetAnalytics(&analytics_)) {
  physics_.SetQueriesHitTriggers(data.physics.queriesHitTriggers);
}

// The providers are put back before the members are destroyed, so the global slots do not point at
// a dead ad network or recorder.
GameServices::~GameServices() {
  engine::Services::SetAnalytics(previousAnalytics_);
  engine::Services::SetAdvertising(previousAdvertising_);
}

void RegisterSceneTypes() {
  engine::RegisterPhysicsTypes();
  engine::RegisterNavigationTypes();
  engine::RegisterRenderingTypes();
  engine::RegisterAnimationTypes();
  engine::RegisterAudioTypes();
  engine::RegisterUiTypes();
  engine::RegisterServicesTypes();
  game::RegisterGameTypes();
}

}  // namespace arena
