// The time-scale and audio modules only keep and announce what is set; the pause template is what
// applies it to the engine, at once or when a pause ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/TestSupport/EventRecords.h"
#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AudioMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/PauseSharedEvent.h"
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"
#include "Runtime/Modules/Engine/Audio/EngineAudio.h"
#include "Runtime/Modules/Engine/Time/EngineTimeScale.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::EngineModules::EngineAudio;
using brenwick5::VorlenGames::EngineModules::EngineTimeScale;

// The listener's volume and pause are static and outlive a test, so they are reset before it, for
// a known start, and after it, so that nothing leaks into the next one.
class EngineTimeAndAudioTest : public testing::Test {
 protected:
  EngineTimeAndAudioTest() { ResetListener(); }
  ~EngineTimeAndAudioTest() override { ResetListener(); }

  static void ResetListener() {
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioListener::SetPause(false);
  }
  // Called by a test that wants the values applied. Without it the template is not connected to
  // the aggregator, and the modules are seen on their own.
  void StartPauseTemplate() { pauseTemplate->Initialize(aggregator); }
  // True begins a pause with the application's focus as its source, and false ends that same
  // pause.
  void FocusLost(bool lost) { aggregator->Publish(M::PauseSharedEvent(C::EventSource::ApplicationFocus, lost)); }

  engine::World world{{}};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  // Built from the aggregator, so it has to stay below it. It listens before a test creates its
  // modules and therefore catches their first log line.
  sdk_modules_test::LogRecords log{aggregator};
  std::shared_ptr<M::DefaultPauseTemplate> pauseTemplate = std::make_shared<M::DefaultPauseTemplate>();
};

TEST_F(EngineTimeAndAudioTest, StartFromTheEngineAndThenKeepOnlyWhatIsSet) {
  // These values differ from the listener's reset state, so a module that began with fixed
  // defaults instead of reading the engine would fail below.
  engine::Time::SetTimeScale(0.25f);
  engine::AudioListener::SetVolume(0.75f);
  engine::AudioListener::SetPause(true);
  EngineTimeScale time(aggregator);
  EngineAudio audio(aggregator);
  EXPECT_EQ(time.Scale(), 0.25f);
  EXPECT_EQ(audio.Volume(), 0.75f);
  EXPECT_TRUE(audio.Pause());

  // Nothing applies the values here, and the getters never look at the engine again.
  engine::Time::SetTimeScale(0.5f);
  // The engine now says 0.5 and 0.1, but the modules still answer with the 0.25 and 0.75 they read
  // when they were constructed.
  engine::AudioListener::SetVolume(0.1f);
  EXPECT_EQ(time.Scale(), 0.25f);
  EXPECT_EQ(audio.Volume(), 0.75f);
}

// The setters neither filter nor clamp: a repeated 0, a negative scale and a volume above 1 are
// each logged and published as given.
TEST_F(EngineTimeAndAudioTest, EverySetLogsAndAnnouncesAlsoAnUnchangedOrOddValue) {
  EngineTimeScale time(aggregator);
  EngineAudio audio(aggregator);
  // The recorders are attached after the modules are built and before the first set, so they hold
  // the records of the setters below.
  sdk_modules_test::EventRecords<M::TimeMasterEvent> scales(aggregator);
  sdk_modules_test::EventRecords<M::AudioMasterEvent> sounds(aggregator);
  time.SetScale(0.0f);
  time.SetScale(0.0f);
  time.SetScale(-2.5f);
  audio.SetVolume(0.5f);
  audio.SetPause(true);
  audio.SetVolume(3.0f);
  // Whole numbers are written without a fraction, so 3.0f reads "3", and the pause flag is written
  // "True". Time and audio lines share one log in the order of the calls.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "EngineTimeScale: Time scale set to 0.", "EngineTimeScale: Time scale set to 0.",
                             "EngineTimeScale: Time scale set to -2.5.", "EngineAudio: Audio volume set to 0.5.",
                             "EngineAudio: Audio pause set to True.", "EngineAudio: Audio volume set to 3."}));
  // Three scale calls give three records although two of them set the same value. The check is
  // fatal because the records are indexed next.
  ASSERT_EQ(scales.records.size(), 3u);
  EXPECT_EQ(scales.records[2].scale, -2.5f);
  ASSERT_EQ(sounds.records.size(), 3u);
  // Each audio record carries both values as they now are.
  EXPECT_EQ(sounds.records[0].volume, 0.5f);
  // The pause is still false here because the fixture reset the listener before the module read
  // it.
  EXPECT_FALSE(sounds.records[0].pause);
  EXPECT_EQ(sounds.records[1].volume, 0.5f);
  EXPECT_TRUE(sounds.records[1].pause);
  EXPECT_EQ(sounds.records[2].volume, 3.0f);
  EXPECT_EQ(audio.Volume(), 3.0f);
}

// The template has to be listening before the setters run, since it learns the values from what
// they publish.
TEST_F(EngineTimeAndAudioTest, ThePauseTemplateAppliesTheValuesAtOnceOrAtTheResume) {
  StartPauseTemplate();
  EngineTimeScale time(aggregator);
  EngineAudio audio(aggregator);
  time.SetScale(0.0f);
  audio.SetVolume(0.5f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.5f);

  // From here the modules take new values while the engine keeps its paused state: scale 0 and
  // volume 0, even though 1.0 and 0.8 are set.
  FocusLost(true);
  time.SetScale(1.0f);
  audio.SetVolume(0.8f);
  EXPECT_EQ(time.Scale(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  // A set made during the pause is still logged at once; only its effect on the engine waits.
  EXPECT_EQ(log.Lines().back(), "EngineAudio: Audio volume set to 0.8.");

  // The resume applies the latest values, 1.0 and 0.8, and not the 0.0 and 0.5 that were in force
  // when the pause began.
  FocusLost(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.8f);
}

}  // namespace
