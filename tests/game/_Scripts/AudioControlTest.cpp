// The sound switch: the choice lives in the SDK's saves under "sound" and reaches the sound
// through the mixer every source plays through, so sources added while the game runs fall
// silent with the rest.
#include "_Scripts/AudioControl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using engine::AudioMixer;
using game::AudioControl;

// Checks the sound switch by its visible effects: the mixer's volume in decibels, the picture on
// the button and the stored flag. The fixture owns one mixer and two sprites and hands them to
// whichever switch LoadSwitch creates, so state can be followed from one switch to the next. A
// recording audio backend stays installed for the fixture's life and shows the gain each voice
// gets. The later tests route sources through that same mixer and expect one toggle to reach them.
constexpr const char* kSwitch = R"({"objects": [
    {"id": 1, "name": "Switch", "components": [{"id": 2, "type": "Image"},
        {"id": 3, "type": "AudioControl", "fields": {"audioButton": {"ref": 2}}}]}]})";

class AudioControlTest : public gametest::GameSceneTest {
 protected:
  AudioControlTest() {
    // Ties the mixer's volume to the exposed parameter, so a value in decibels written there
    // changes the gain of the sources that output to the mixer.
    mixer->SetVolumeParameter("MasterVolume");
    mixer->Expose("MasterVolume", 0.0f);
    previousBackend = engine::AudioBackend::Install(&backend);
  }
  // Members are destroyed after this body runs, so the previous backend is back in place before
  // the recording one goes away.
  ~AudioControlTest() override { engine::AudioBackend::Install(previousBackend); }

  // A switch in its own scene objects, started; as a new scene would bring it.
  AudioControl& LoadSwitch() {
    auto objects = Load(kSwitch);
    auto& control = *objects["Switch"]->GetComponent<AudioControl>();
    // The JSON sets only the button. The sprites and the mixer have to be assigned before the
    // frame that starts the component, or it would start without a mixer and log an error.
    control.audioOn = on;
    control.audioOff = off;
    control.mixer = mixer;
    Frame();
    return control;
  }
  float Decibels() const {
    // Begins at a value that neither state uses, so a failed read cannot pass for 0 or -80.
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MasterVolume", value));
    return value;
  }
  static const std::shared_ptr<engine::Sprite>& Picture(const AudioControl& control) {
    return control.audioButton.get()->sprite();
  }
  // A missing key also reads as false here, so the first-start test checks HasKey separately.
  static bool Stored() { return VorlenSDK::Prefs()->GetBool("sound", false); }

  std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
  std::shared_ptr<engine::Sprite> on = std::make_shared<engine::Sprite>();
  std::shared_ptr<engine::Sprite> off = std::make_shared<engine::Sprite>();
  engine::RecordingAudioBackend backend;
  engine::AudioBackend* previousBackend = nullptr;
};

TEST_F(AudioControlTest, FirstStartIsOnAndStoresItThenEachToggleFlipsAndStores) {
  ASSERT_FALSE(VorlenSDK::Prefs()->HasKey("sound"));
  AudioControl& control = LoadSwitch();
  EXPECT_FLOAT_EQ(Decibels(), 0.0f);
  EXPECT_EQ(Picture(control), on);
  EXPECT_TRUE(VorlenSDK::Prefs()->HasKey("sound"));
  EXPECT_TRUE(Stored());

  struct Step {
    bool on;
    float decibels;
  };
  // The third step repeats the first from a state that was itself reached by toggling, so a switch
  // that works only once in each direction would fail.
  for (const Step step : {Step{false, -80.0f}, Step{true, 0.0f}, Step{false, -80.0f}}) {
    SCOPED_TRACE(step.on ? "on" : "off");
    control.ToggleSound();
    EXPECT_FLOAT_EQ(Decibels(), step.decibels);
    EXPECT_EQ(Picture(control), step.on ? on : off);
    EXPECT_EQ(Stored(), step.on);
  }
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(AudioControlTest, TheNextSceneRestoresTheStoredChoice) {
  AudioControl& first = LoadSwitch();
  first.ToggleSound();
  // With the first switch gone and the mixer raised to 0 dB below, the -80 dB can only come from
  // the saved choice.
  engine::Destroy(&first.gameObject());
  Frame();
  // A louder mixer left over from elsewhere is set back to the stored silence.
  mixer->SetFloat("MasterVolume", 0.0f);
  AudioControl& next = LoadSwitch();
  EXPECT_FLOAT_EQ(Decibels(), -80.0f);
  EXPECT_EQ(Picture(next), off);
  EXPECT_FALSE(Stored());
}

TEST_F(AudioControlTest, MutesSourcesAddedAtRunTimeThroughTheMixerTheyShare) {
  // A gun's own source plays through the mixer; the one it adds while firing takes its output.
  auto& gun = engine::GameObject::Create("Gun");
  auto& own = gun.AddComponent<engine::AudioSource>();
  own.SetOutput(mixer);
  AudioControl& control = LoadSwitch();
  // Added after the switch has started, so the switch can reach this source only through the mixer
  // they share.
  auto& added = gun.AddComponent<engine::AudioSource>();
  added.SetOutput(own.output());
  added.SetClip(engine::AudioClip::Create("shot", 5.0f));
  added.Play();
  Frame();
  ASSERT_EQ(backend.StartedClips().size(), 1u);
  EXPECT_FLOAT_EQ(backend.entries().back().gain, 1.0f);

  control.ToggleSound();
  // A voice that is already playing gets a frame to take on the new gain, while the one-shot below
  // is checked as soon as it starts.
  Frame();
  EXPECT_FLOAT_EQ(backend.entries().back().gain, 0.0f) << "the playing voice falls silent";
  added.PlayOneShot(engine::AudioClip::Create("shell", 1.0f));
  EXPECT_FLOAT_EQ(backend.entries().back().gain, 0.0f) << "and so does a new one";

  control.ToggleSound();
  Frame();
  EXPECT_FLOAT_EQ(backend.entries().back().gain, 1.0f);
}

TEST_F(AudioControlTest, MutesThePlayersFootstepsWhoseSourceIsAddedAtStart) {
  engine::PhysicsWorld physics{world};
  auto objects = Load(R"({"objects": [{"id": 1, "name": "Player", "components": [
      {"id": 2, "type": "Rigidbody"}, {"id": 3, "type": "Text"}, {"id": 4, "type": "AudioSource"},
      {"id": 5, "type": "PlayerController", "fields": {"speedText": {"ref": 3}}}]}]})");
  // The output is set before LoadSwitch runs the frame in which the player starts, because the
  // source added then is expected to have the same output.
  objects["Player"]->GetComponent<engine::AudioSource>()->SetOutput(mixer);
  AudioControl& control = LoadSwitch();
  const auto sources = objects["Player"]->GetComponents<engine::AudioSource>();
  // The scene data holds one source, so the second is the one the player added, and it comes last
  // in the list.
  ASSERT_EQ(sources.size(), 2u);
  engine::AudioSource& footsteps = *sources.back();
  EXPECT_EQ(footsteps.output(), mixer);

  control.ToggleSound();
  footsteps.PlayOneShot(engine::AudioClip::Create("step", 0.3f));
  EXPECT_FLOAT_EQ(backend.entries().back().gain, 0.0f);
}

TEST_F(AudioControlTest, AMissingMixerIsOneLoggedError) {
  auto objects = Load(kSwitch);
  Frame();
  // An error logged again on every frame would raise the count above one here.
  Frame();
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
}

}  // namespace
