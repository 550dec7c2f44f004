/*
 * Tests audio sources, the global listener and the mixer by the calls they make on a recording
 * back end, so no sound device is needed. The fixture creates a world, installs the back end and
 * clears its record. Tests then play clips, step the world by real seconds, and check both the
 * source's own state and the recorded calls. Reading with Take empties the record, while entries
 * leaves it in place, so which one a test uses decides what later counts include.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/console/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::AudioClip;
using engine::AudioSource;
using Call = engine::RecordingAudioBackend::Call;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// A world with the silent back end installed and the listener at its defaults.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAudioTypes();
    previous_ = engine::Debug::SetListener([this](engine::LogType type, std::string_view line) {
      if (type == engine::LogType::Warning) warnings.emplace_back(line);
    });
    world = std::make_unique<engine::World>(engine::WorldOptions{.assetsDir = ARENA_TEST_DATA_DIR});
    // The listener's volume and pause are global, so values left by an earlier test are reset
    // before the back end is installed.
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioListener::SetPause(false);
    engine::AudioBackend::Install(&backend);
    // Installing a back end reports the listener to it; that entry is dropped so that tests start
    // with an empty record.
    backend.Take();
  }
  void TearDown() override {
    // Sources may still stop their voices as the world goes, so the back end stays installed until
    // then. It is uninstalled before this fixture, which owns it, is destroyed.
    world.reset();
    engine::AudioBackend::Install(nullptr);
    engine::AudioListener::SetPause(false);
    engine::Debug::SetListener(std::move(previous_));
  }

  AudioSource& Source(const std::string& name = "Speaker") {
    auto& source = engine::GameObject::Create(name).AddComponent<AudioSource>();
    world->Step(0.0);  // started, so it takes part in frames
    return source;
  }
  // The kinds of call since the last look.
  std::vector<Call> Calls() {
    std::vector<Call> calls;
    for (const auto& e : backend.Take()) calls.push_back(e.call);
    return calls;
  }

  std::unique_ptr<engine::World> world;
  engine::RecordingAudioBackend backend;
  std::vector<std::string> warnings;

 private:
  engine::Debug::Listener previous_;
};

TEST_F(AudioTest, ClipPlaysForItsLengthOnRealTimeEvenWhileGameTimeStandsStill) {
  AudioSource& source = Source();
  source.SetClip(AudioClip::Create("music", 1.0f));
  source.Play();
  ASSERT_THAT(backend.entries(), ElementsAre(::testing::Field(&engine::RecordingAudioBackend::Entry::clip, "music")));

  engine::Time::SetTimeScale(0.0f);
  // Game time is frozen, so the clip can advance by real time alone: 0.6 seconds in, then past its
  // one-second end with the next step.
  world->Step(0.6);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.6f, 1e-5f);
  world->Step(0.6);
  EXPECT_FALSE(source.isPlaying());
  // The back end's voice ended with its clip: nothing to stop.
  EXPECT_THAT(backend.StartedClips(), ElementsAre("music"));
  // The record was never emptied, so the single entry is the Start from Play.
  EXPECT_EQ(backend.entries().size(), 1u);
}

TEST_F(AudioTest, LoopingClipWrapsAndPlaysOn) {
  AudioSource& source = Source();
  source.SetClip(AudioClip::Create("engine hum", 0.5f));
  source.SetLoop(true);
  source.Play();
  world->Step(0.3);
  // 0.6 seconds into a clip of 0.5 wraps round to 0.1.
  world->Step(0.3);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-5f);
}

TEST_F(AudioTest, PlayRestartsTheClipAndStopsItsEarlierVoice) {
  AudioSource& source = Source();
  source.SetClip(AudioClip::Create("shot", 1.0f));
  source.Play();
  world->Step(0.4);
  source.Play();
  // The old voice is stopped before the new one starts, so the two never overlap.
  EXPECT_THAT(Calls(), ElementsAre(Call::Start, Call::Stop, Call::Start));
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndStopEndsThemAll) {
  AudioSource& source = Source();
  source.SetVolume(0.5f);
  source.SetClip(AudioClip::Create("music", 10.0f));
  source.Play();
  source.PlayOneShot(AudioClip::Create("step", 0.2f), 0.8f);
  source.PlayOneShot(AudioClip::Create("step", 0.2f), 0.8f);
  const auto starts = backend.Take();
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_TRUE(starts[1].oneShot);
  // The one-shot's own scale multiplies the source's volume: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(starts[1].gain, 0.4f);
  EXPECT_TRUE(source.isPlaying());

  source.Stop();
  // One Stop for each voice: the clip and the two one-shots, which were not merged although they
  // play the same sound.
  EXPECT_THAT(Calls(), ElementsAre(Call::Stop, Call::Stop, Call::Stop));
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ListenerPauseHoldsEverySourceWithoutStoppingIt) {
  AudioSource& source = Source();
  source.SetClip(AudioClip::Create("music", 1.0f));
  source.Play();
  backend.Take();
  engine::AudioListener::SetVolume(0.0f);
  engine::AudioListener::SetPause(true);
  const auto calls = backend.Take();
  // One entry for the volume and one for the pause. The second carries both values, so the back
  // end gets the listener's whole state each time.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].call, Call::Listener);
  EXPECT_FLOAT_EQ(calls[1].gain, 0.0f);
  EXPECT_TRUE(calls[1].paused);

  // Far longer than the clip's one second, so an unpaused source would have finished.
  world->Step(5.0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  engine::AudioListener::SetPause(false);
  world->Step(0.25);
  EXPECT_NEAR(source.time(), 0.25f, 1e-5f);
}

TEST_F(AudioTest, SourcePauseHoldsItsClipAndOneShotsUntilUnpaused) {
  AudioSource& source = Source();
  source.SetClip(AudioClip::Create("music", 1.0f));
  source.Play();
  source.PlayOneShot(AudioClip::Create("step", 0.2f));
  backend.Take();
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // Longer than the 0.2-second one-shot, which would have ended if its time had run on. Its Resume
  // below shows that it was held too.
  world->Step(0.5);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  // Pausing and resuming are sent to each voice, so the clip and the one-shot give two calls of
  // each kind.
  EXPECT_THAT(Calls(), ElementsAre(Call::Pause, Call::Pause, Call::Resume, Call::Resume));
}

TEST_F(AudioTest, DestroyingTheSourceEndsItsSounds) {
  AudioSource& source = Source("Monster");
  source.PlayOneShot(AudioClip::Create("death fx", 2.0f));
  backend.Take();
  engine::Destroy(&source.gameObject());
  // Lets a frame pass so that the destruction has taken effect. At 0.1 of its 2.0 seconds the
  // sound cannot have ended by itself, so the Stop comes from the destruction.
  world->Step(0.1);
  EXPECT_THAT(Calls(), ElementsAre(Call::Stop));
}

TEST_F(AudioTest, DisabledSourceRefusesToPlay) {
  AudioSource& source = Source("Pack");
  source.SetClip(AudioClip::Create("heal", 1.0f));
  source.SetEnabled(false);
  source.Play();
  source.PlayOneShot(source.clip());
  EXPECT_TRUE(backend.entries().empty());
  EXPECT_FALSE(source.isPlaying());
  // One warning for each refused call; repeats are not merged.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("disabled audio source"), HasSubstr("disabled audio source")));
}

// The expected gain is the volume, limited to 1, times 10^(decibels / 20), or 0 when the source is
// muted.
struct GainCase {
  const char* label;
  float volume;
  bool mute;
  float decibels;
  float gain;
};

class AudioGainTest : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(AudioGainTest, PlayingVoiceFollowsVolumeMuteAndMixer) {
  auto mixer = std::make_shared<engine::AudioMixer>();
  mixer->Expose("MasterVolume", 0.0f);
  mixer->SetVolumeParameter("MasterVolume");
  AudioSource& source = Source();
  source.SetOutput(mixer);
  source.SetClip(AudioClip::Create("music", 10.0f));
  source.Play();
  // Drops the Start, leaving just the calls that the changes below cause.
  backend.Take();

  source.SetVolume(GetParam().volume);
  source.SetMute(GetParam().mute);
  ASSERT_TRUE(mixer->SetFloat("MasterVolume", GetParam().decibels));
  world->Step(0.1);
  const auto calls = backend.Take();
  // Volume, mute and mixer level all changed before the step, yet the voice gets one Gain call
  // with the combined result.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].call, Call::Gain);
  EXPECT_NEAR(calls[0].gain, GetParam().gain, 1e-4f);
}

// At -20 dB the mixer gives 0.1, which times 0.5 is 0.05. A volume of 3 counts as 1, leaving
// 10^(-6/20) = 0.501187. Levels of -80 dB and below are expected to be silent, and mute wins over
// a mixer level above 0 dB.
INSTANTIATE_TEST_SUITE_P(Cases, AudioGainTest,
                         ::testing::Values(GainCase{"MixerSilent", 1.0f, false, -80.0f, 0.0f},
                                           GainCase{"MixerBelowSilent", 1.0f, false, -120.0f, 0.0f},
                                           GainCase{"MixerMinus20dB", 0.5f, false, -20.0f, 0.05f},
                                           GainCase{"VolumeClampedToOne", 3.0f, false, -6.0f, 0.501187f},
                                           GainCase{"Muted", 1.0f, true, 6.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

// The fields say nothing about playing on awake, so the sound starting on activation shows that
// this is the default. No frame is stepped before the Start is looked for.
TEST_F(AudioTest, SceneDataPlaysOnAwakeThroughItsMixer) {
  const auto document = engine::Json::parse(R"({"objects": [{"id": 1, "name": "Music", "components": [
      {"id": 2, "type": "AudioSource", "fields": {"clip": {"asset": "Audio/Theme"}, "loop": true,
                                                  "volume": 0.5, "output": {"asset": "Audio/Mixer"}}}]}]})");
  world->AdoptAndActivate(world->activeScene(), engine::SceneLoader::Load(document, "test scene"));
  const auto starts = backend.Take();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].clip, "Theme");
  EXPECT_TRUE(starts[0].loop);
  EXPECT_FLOAT_EQ(starts[0].gain, 0.0f);  // the mixer starts silent
}

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetOrRead) {
  engine::AudioMixer mixer;
  // Exposing a parameter does not make it the volume: at -10 dB the gain is still 1, because
  // SetVolumeParameter was not called.
  mixer.Expose("MasterVolume", -10.0f);
  // A marker value, which shows that a failed GetFloat leaves its output alone.
  float value = 99.0f;
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", -80.0f));
  EXPECT_FALSE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, 99.0f);
  EXPECT_TRUE(mixer.GetFloat("MasterVolume", value));
  EXPECT_FLOAT_EQ(value, -10.0f);
  // Without a volume parameter the mixer passes sound through.
  EXPECT_FLOAT_EQ(mixer.gain(), 1.0f);
}

TEST_F(AudioTest, NewBackEndIsToldTheListenerAsItIs) {
  engine::AudioListener::SetVolume(0.25f);
  engine::RecordingAudioBackend late;
  engine::AudioBackend::Install(&late);
  // The entry arrives on installation, without a frame or a change to the listener.
  ASSERT_EQ(late.entries().size(), 1u);
  EXPECT_FLOAT_EQ(late.entries()[0].gain, 0.25f);
  // The local back end is about to go out of scope, so the fixture's one is put back before the
  // installed pointer can dangle.
  engine::AudioBackend::Install(&backend);
}

}  // namespace
