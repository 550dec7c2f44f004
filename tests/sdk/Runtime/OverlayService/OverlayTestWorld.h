/*
 * Sets up a fresh engine world and loads the overlay's assets and settings into it, so that a test
 * can drive the overlay without a real screen or clock. A test passes the platform and screen
 * size, builds modules from the shared members, then calls Step to run one frame and Painted to
 * read its draw calls. The member order matters: the recorder attaches to the world, so the world
 * comes first.
 */
#pragma once
// An engine world for overlay tests: a manual clock, the GUI recorder, the overlay's test assets
// (tests/.../OverlayService/data), and the SDK's real aggregator and dispatcher.

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCall.h"
#include "engine/gui/GuiRecorder.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

namespace overlay_test {

namespace CoreModules = brenwick5::VorlenGames::CoreModules;

class OverlayTestWorld {
 public:
  static constexpr double frame = 1.0 / 60.0;

  // Options() runs while world is being constructed, so the asset types are registered before the
  // two Load calls need them.
  explicit OverlayTestWorld(bool inEditor = false, int screenWidth = 1080, int screenHeight = 1920)
      : world(Options()), recorder(world) {
    world.application().SetIsEditor(inEditor);
    world.screen().SetSize(screenWidth, screenHeight);
    assets = engine::Resources::Load<CoreModules::RuntimeAssets>("OverlayTest/RuntimeAssets");
    settings = engine::Resources::Load<CoreModules::RuntimeSettings>("OverlayTest/RuntimeSettings");
  }

  // Time moves by exactly the given seconds; tests of long countdowns pass bigger steps.
  void Step(double seconds = frame) { world.Step(seconds); }
  // What the last frame painted.
  const std::vector<engine::GuiCall>& Painted() const { return recorder.repaint()->calls; }

  engine::World world;
  engine::GuiRecorder recorder;
  std::shared_ptr<CoreModules::RuntimeAssets> assets;
  std::shared_ptr<CoreModules::RuntimeSettings> settings;
  std::shared_ptr<CoreModules::EventAggregator> aggregator = std::make_shared<CoreModules::EventAggregator>();
  std::shared_ptr<CoreModules::EventDispatcher> dispatcher = std::make_shared<CoreModules::EventDispatcher>();

 private:
  // Registration sits here because this is the one place that runs ahead of the world's
  // constructor.
  static engine::WorldOptions Options() {
    CoreModules::RegisterCoreModuleTypes();
    return {.assetsDir = OVERLAY_TEST_ASSETS};
  }
};

}  // namespace overlay_test
