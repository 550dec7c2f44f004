#pragma once
// The game as a scenario test plays it: a world over the real game data with a stepped clock,
// the project's services (physics, navigation, ad network, analytics, phrase tables), the SDK
// started on its shipped Android configuration, a sound back end that records what plays, and
// everything kept in a fresh data folder that goes with the scenario. Input reaches the game only through the engine's input state, as it
// does from the window: keys and mouse movement, and touches, which the scene's event system
// turns into pointer press, drag and release events.
//
// One scenario at a time per process: the world, the SDK and the services are process-wide.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "support/TemporaryFolder.h"

namespace arena {
class GameServices;
class SdkStartup;
}  // namespace arena

namespace test_support {

class GameScenario {
 public:
  struct Options {
    std::uint64_t seed = 0;
    // Plays as a phone: the engine's platform flag, and so the SDK's device module, say mobile.
    bool mobile = false;
    int screenWidth = 1280;
    int screenHeight = 720;
    // Plays over this data folder, which outlives the scenario (a second run over the saves of a
    // first); empty for a fresh folder that goes with the scenario.
    std::filesystem::path dataFolder = {};
  };
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // Throws when the project data does not read or the SDK does not start.
  explicit GameScenario(Options options);
  GameScenario() : GameScenario(Options{}) {}
  ~GameScenario();
  GameScenario(const GameScenario&) = delete;
  GameScenario& operator=(const GameScenario&) = delete;

  engine::World& world() { return *world_; }
  arena::GameServices& services() { return *services_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  engine::RecordingAudioBackend& audio() { return audio_; }

  // Loads a scene of the build list at once; the first map when no name is given.
  void Load(std::string_view scene = {});

  // Frames of kFrameSeconds each, or as many as cover `seconds`.
  void Step(int frames = 1);
  void RunFor(double seconds);

  void HoldKey(engine::KeyCode key) { world_->input().SetKey(key, true); }
  void ReleaseKey(engine::KeyCode key) { world_->input().SetKey(key, false); }
  // Down in the next frame, up in the one after: one press edge.
  void TapKey(engine::KeyCode key);
  // Mouse movement in pixels for the next frame ("Mouse X" and "Mouse Y" read it).
  void MoveMouse(engine::Vector2 pixels) { world_->input().AddMouseDelta(pixels); }

  // A left click at a screen point: pressed in the next frame, released in the one after.
  void ClickAt(engine::Vector2 at);
  // The offer that stops every run at its start, declined with a click on its "StartOfferNo"
  // button: afterwards the run goes on. Throws when the offer is not on screen.
  void DeclineStartOffer();

  // Screen pixels from the bottom-left corner.
  void TouchDown(int finger, engine::Vector2 at) { world_->input().BeginTouch(finger, at); }
  void TouchMove(int finger, engine::Vector2 to) { world_->input().MoveTouch(finger, to); }
  void TouchUp(int finger) { world_->input().EndTouch(finger); }
  // The screen centre of a widget's rectangle; throws when the object has no rectangle.
  engine::Vector2 ScreenCentreOf(const engine::GameObject& widget) const;

  // An object of the loaded scenes by name, inactive ones included; throws when there is none.
  engine::GameObject& Object(std::string_view name);

 private:
  std::optional<TemporaryFolder> ownFolder_;
  std::filesystem::path dataFolder_;
  engine::RecordingAudioBackend audio_;
  engine::AudioBackend* previousAudio_ = nullptr;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<arena::GameServices> services_;
  std::unique_ptr<arena::SdkStartup> sdk_;
};

}  // namespace test_support
