/*
 * Builds the world, then the services, then the SDK, and takes them down in reverse. Input calls
 * only change the engine's input state, so the game reacts when a later Step runs a frame. The
 * recording audio back end replaces the installed one for the scenario's lifetime, and both the
 * destructor and a failed construction put the earlier one back.
 */
#include "support/GameScenario.h"

#include <cmath>
#include <stdexcept>

#include "GameServices.h"
#include "ProjectData.h"
#include "SdkStartup.h"
#include "bot/ScreenPoint.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/SqliteKeyValueStore.h"

namespace test_support {

GameScenario::GameScenario(Options options) {
  if (options.dataFolder.empty()) {
    ownFolder_.emplace();
    dataFolder_ = ownFolder_->path();
  } else {
    dataFolder_ = options.dataFolder;
  }
  const std::filesystem::path assets = ARENA_ASSETS_DIR;
  arena::RegisterSceneTypes();
  // The store file lies in the same folder as the persistent data path, so a second scenario given
  // that folder starts from both.
  world_ = std::make_unique<engine::World>(engine::WorldOptions{
      .assetsDir = assets,
      .seed = options.seed,
      .application = {.isMobilePlatform = options.mobile,
                      .dataPath = assets,
                      .streamingAssetsPath = assets / "StreamingAssets",
                      .persistentDataPath = dataFolder_},
      .store = engine::SqliteKeyValueStore::Open(dataFolder_ / engine::DataFolder::kStoreFileName)});
  world_->screen().SetSize(options.screenWidth, options.screenHeight);
  previousAudio_ = engine::AudioBackend::Install(&audio_);
  try {
    services_ = std::make_unique<arena::GameServices>(*world_, arena::ProjectData::Read(assets));
    sdk_ = std::make_unique<arena::SdkStartup>();
    if (!sdk_->started()) throw std::runtime_error("the SDK did not start on the shipped settings");
  } catch (...) {
    // No destructor runs for a half-built scenario: leave no back end installed that dies with it.
    sdk_.reset();
    // world_ needs no reset here: members already built are destroyed as the exception leaves the
    // constructor.
    services_.reset();
    engine::AudioBackend::Install(previousAudio_);
    throw;
  }
}

// The SDK and the services go before the world that they hook into.
GameScenario::~GameScenario() {
  // The scene's destroy steps still reach the SDK and the services.
  world_->End();
  sdk_.reset();
  services_.reset();
  // Reset by hand so that the world is gone before the back end changes; left to member
  // destruction, it would outlive the swap.
  world_.reset();
  engine::AudioBackend::Install(previousAudio_);
}

void GameScenario::Load(std::string_view scene) {
  // The build list starts at the boot scene and the menu; scenarios mostly play the first map.
  world_->LoadSceneNow(scene.empty() ? std::string_view("Arena1") : scene);
}

void GameScenario::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(kFrameSeconds);
}

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives lround(0.6) = 1, and 0.005 s
// gives lround(0.3) = 0, which steps nothing.
void GameScenario::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void GameScenario::TapKey(engine::KeyCode key) {
  HoldKey(key);
  Step();
  ReleaseKey(key);
  Step();
}

void GameScenario::ClickAt(engine::Vector2 at) {
  // Set before the button, so the frame that sees the press already has the pointer in place. The
  // pointer stays there afterwards.
  world_->input().SetMousePosition(at);
  world_->input().SetMouseButton(0, true);
  Step();
  world_->input().SetMouseButton(0, false);
  Step();
}

void GameScenario::DeclineStartOffer() {
  // A button that is not loaded at all fails inside Object with std::invalid_argument; one that is
  // loaded but hidden reaches the check below.
  engine::GameObject& button = Object("StartOfferNo");
  if (!button.activeInHierarchy()) throw std::logic_error("the start offer is not on screen");
  ClickAt(ScreenCentreOf(button));
  // ClickAt has already run the press and release frames, so the decline must have taken effect by
  // now.
  if (button.activeInHierarchy()) throw std::logic_error("the start offer stayed on screen after its decline");
}

engine::Vector2 GameScenario::ScreenCentreOf(const engine::GameObject& widget) const {
  return arena::ScreenCentreOf(widget);
}

engine::GameObject& GameScenario::Object(std::string_view name) {
  engine::GameObject* found = nullptr;
  world_->ForEachObject([&](engine::GameObject& object) {
    // When names repeat, the first object visited wins; the walk still continues over the rest.
    if (found == nullptr && object.name() == name) found = &object;
  });
  if (found == nullptr) throw std::invalid_argument("no object '" + std::string(name) + "' is loaded");
  return *found;
}

}  // namespace test_support
