#pragma once
// A world over the shipped project data with the SDK started on its Android settings, physics,
// a silent audio back end that records what plays, and an 800 x 600 screen. Frames last 0.02 s,
// exactly one physics step each.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameServices.h"
#include "SdkStartup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerEventData.h"
#include "support/ConsoleLines.h"

namespace playertest {

inline constexpr double kFrame = 0.02;

// Installs the back end for the fixture's life; declared before the world, so it outlives it.
class InstalledAudio {
 public:
  InstalledAudio() : previous_(engine::AudioBackend::Install(&backend)) {}
  ~InstalledAudio() { engine::AudioBackend::Install(previous_); }
  InstalledAudio(const InstalledAudio&) = delete;
  InstalledAudio& operator=(const InstalledAudio&) = delete;
  engine::RecordingAudioBackend backend;

 private:
  engine::AudioBackend* previous_;
};

class PlayerControlsFixture : public ::testing::Test {
 protected:
  PlayerControlsFixture() {
    arena::RegisterSceneTypes();
    world.screen().SetSize(800, 600);
  }

  // Before creating the components: the SDK's device answer follows the engine's flag.
  void SetMobile(bool mobile) { world.application().SetIsMobilePlatform(mobile); }

  void Frame(double seconds = kFrame) { world.Step(seconds); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Adds T to an object that wakes only after `setup` has filled the fields, as scene data does.
  template <typename T>
  T& AddConfigured(engine::GameObject& object, const std::function<void(T&)>& setup = {}) {
    const bool wasActive = object.activeSelf();
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    if (setup) setup(component);
    object.SetActive(wasActive);
    return component;
  }

  static engine::PointerEventData Pointer(engine::Vector2 position) {
    engine::PointerEventData data;
    data.position = position;
    data.pressPosition = position;
    return data;
  }

  InstalledAudio audio;
  test_support::ConsoleLines console;
  engine::World world{{.assetsDir = ARENA_ASSETS_DIR}};
  arena::SdkStartup sdk;
  engine::PhysicsWorld physics{world};
};

}  // namespace playertest
