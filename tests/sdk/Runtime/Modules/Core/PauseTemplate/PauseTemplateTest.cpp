/*
 * Publishes pause, ad, time and audio events and checks how DefaultPauseTemplate turns them into
 * engine state: time scale, audio listener and the enabled flags of event systems. Each source
 * that asks for a pause joins a set, and the game resumes when the last one has left it; time and
 * volume written in between are held back until then. The template answers with a PauseMasterEvent
 * and a log record, which the recorders keep. A table of step sequences checks end states, and
 * single tests cover sampling, sharing of the set, event systems and a failing subscriber.
 * Initialize has to come before the first publish.
 */
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace {

using brenwick5::VorlenGames::CoreInterfaces::EventSource;
using brenwick5::VorlenGames::CoreInterfaces::EventType;
using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::CoreModules::AdsMasterEvent;
using brenwick5::VorlenGames::CoreModules::AudioMasterEvent;
using brenwick5::VorlenGames::CoreModules::DefaultPauseTemplate;
using brenwick5::VorlenGames::CoreModules::EventAggregator;
using brenwick5::VorlenGames::CoreModules::LoggerSharedEvent;
using brenwick5::VorlenGames::CoreModules::PauseMasterEvent;
using brenwick5::VorlenGames::CoreModules::PauseSharedEvent;
using brenwick5::VorlenGames::CoreModules::TimeMasterEvent;

template <typename TEvent>
struct Recorder : ISubscriber<TEvent> {
  std::vector<TEvent> received;
  // Keeps the events by value, but the set of sources inside a PauseMasterEvent is reached through
  // a pointer, so stored events can still show later changes.
  void OnEvent(TEvent eventToHandle) override { received.push_back(std::move(eventToHandle)); }
};

class PauseTemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    // The audio listener is set through static calls, so a test that ends paused could affect the
    // next one. It is therefore put into a known state here and again in TearDown. Volume 1 and
    // not paused is also what the template samples in tests that change nothing before Initialize.
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioListener::SetPause(false);
    aggregator->Subscribe<PauseMasterEvent>(&pauses);
    aggregator->Subscribe<LoggerSharedEvent>(&logs);
  }
  void TearDown() override {
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioListener::SetPause(false);
  }

  // Kept out of SetUp because the template samples the listener at this moment: a test can first
  // set a volume or a pause of its own.
  void Initialize() { pauseTemplate->Initialize(aggregator); }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  // The recorders stand before the aggregator so that they are destroyed after it; they are
  // subscribed by pointer and do not unsubscribe.
  Recorder<PauseMasterEvent> pauses;
  Recorder<LoggerSharedEvent> logs;
  std::shared_ptr<EventAggregator> aggregator = std::make_shared<EventAggregator>();
  std::shared_ptr<DefaultPauseTemplate> pauseTemplate = std::make_shared<DefaultPauseTemplate>();
};

using Published = std::variant<PauseSharedEvent, AdsMasterEvent, TimeMasterEvent, AudioMasterEvent>;

// The table rows fill this by position. {0, 0, true, true, 1, "...", false} reads as time stopped,
// sound at zero, listener paused, game paused, one source left, the log text, and input off.
struct Outcome {
  float timeScale;
  float volume;
  bool listenerPaused;
  // Of the last PauseMasterEvent; none when nothing was registered.
  std::optional<bool> pauseValue;
  // Compared only when pauseValue is set; rows without a pause event carry a 0 here that is not
  // checked.
  std::size_t sources;
  std::string lastLog;
  // Of an event system that was on before the steps; one that was off stays off in every case.
  bool inputEnabled;
};

struct PauseCase {
  // Also becomes the test's name, so it may hold only characters that are valid there and must be
  // unique in the table.
  std::string name;
  std::vector<Published> steps;
  Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const PauseCase& pauseCase) { return out << pauseCase.name; }

// Asking for a pause and giving it up are the same event with a different flag; the source tells
// which entry of the set is meant.
PauseSharedEvent Request(EventSource source) { return {source, true}; }
PauseSharedEvent Release(EventSource source) { return {source, false}; }

// Adds the parameter to the plain fixture, which stays usable without one for the single tests
// below.
class PauseSequenceTest : public PauseTemplateTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(PauseSequenceTest, EndsInTheExpectedState) {
  auto& input = engine::GameObject::Create("Input").AddComponent<engine::EventSystem>();
  // A control that is off from the start: neither a pause nor a resume may switch it on.
  auto& offBefore = engine::GameObject::Create("OffBefore").AddComponent<engine::EventSystem>();
  offBefore.SetEnabled(false);
  Initialize();
  for (const Published& step : GetParam().steps) {
    // The visit gives Publish the concrete event type, which is what subscriptions are made for;
    // the variant itself has no subscriber.
    std::visit([&](const auto& record) { aggregator->Publish(record); }, step);
  }
  const Outcome& expected = GetParam().outcome;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), expected.timeScale);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), expected.volume);
  EXPECT_EQ(engine::AudioListener::pause(), expected.listenerPaused);
  if (expected.pauseValue) {
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(pauses.received.empty());
    // This flag tells whether the game is paused as a whole, not what the last source asked for.
    // After a focus loss, an interstitial begin and a focus return it is true, although the last
    // request was a release.
    EXPECT_EQ(pauses.received.back().pauseValue, *expected.pauseValue);
    EXPECT_EQ(pauses.received.back().pauseSources->size(), expected.sources);
  } else {
    EXPECT_TRUE(pauses.received.empty());
  }
  // The log states the last request instead, so the same sequence gives "Pause False by
  // ApplicationFocus, there are 1 sources." while the game stays paused. No log at all counts as
  // an empty text.
  EXPECT_EQ(logs.received.empty() ? std::string() : logs.received.back().message, expected.lastLog);
  EXPECT_EQ(input.enabled(), expected.inputEnabled);
  EXPECT_FALSE(offBefore.enabled());
}

// In the first row the set grows to two sources and shrinks to one, so the pause holds; the second
// row adds the interstitial's close and empties it. A source that asks twice is in the set once,
// and one release frees it. An interstitial error with no begin still publishes a pause event,
// with false and 0 sources, whereas the ad events of the last row publish none, shown by {} in
// place of the flag. A time scale of 0 written during a pause is still 0 after the resume, because
// it was stored, not lost.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PauseSequenceTest,
    testing::Values(
        PauseCase{"FocusLossThenAnInterstitialThenFocusBackStaysPaused",
                  {Request(EventSource::ApplicationFocus), AdsMasterEvent::interstitialBegin,
                   Release(EventSource::ApplicationFocus)},
                  {0, 0, true, true, 1, "Pause False by ApplicationFocus, there are 1 sources.", false}},
        PauseCase{"ThenTheInterstitialClosesAndTheGameResumes",
                  {Request(EventSource::ApplicationFocus), AdsMasterEvent::interstitialBegin,
                   Release(EventSource::ApplicationFocus), AdsMasterEvent::interstitialClose},
                  {1, 1, false, false, 0, "Pause False by Interstitial, there are 0 sources.", true}},
        PauseCase{"ATimeScaleOfZeroWrittenDuringAPauseIsKeptAfterTheResume",
                  {Request(EventSource::ApplicationPause), TimeMasterEvent(0), Release(EventSource::ApplicationPause)},
                  {0, 1, false, false, 0, "Pause False by ApplicationPause, there are 0 sources.", true}},
        PauseCase{"ATimeScaleOfOneWrittenDuringAPauseWaitsForTheResume",
                  {TimeMasterEvent(0), Request(EventSource::ApplicationPause), TimeMasterEvent(1)},
                  {0, 0, true, true, 1, "Pause True by ApplicationPause, there are 1 sources.", false}},
        PauseCase{"ATimeScaleWrittenWhileRunningAppliesAtOnce",
                  {TimeMasterEvent(0.5f)},
                  {0.5f, 1, false, {}, 0, "", true}},
        PauseCase{"AVolumeWrittenDuringAPauseIsNotHeard",
                  {Request(EventSource::Countdown), AudioMasterEvent(0.3f, false)},
                  {0, 0, true, true, 1, "Pause True by Countdown, there are 1 sources.", false}},
        PauseCase{"AVolumeWrittenDuringAPauseIsHeardAfterTheResume",
                  {Request(EventSource::Countdown), AudioMasterEvent(0.3f, true), Release(EventSource::Countdown)},
                  {1, 0.3f, true, false, 0, "Pause False by Countdown, there are 0 sources.", true}},
        PauseCase{"AudioWrittenWhileRunningAppliesAtOnce",
                  {AudioMasterEvent(0.7f, true)},
                  {1, 0.7f, true, {}, 0, "", true}},
        PauseCase{"AnEventSystemOffBeforeThePauseIsStillOffAfterIt",
                  {Request(EventSource::ApplicationFocus), Release(EventSource::ApplicationFocus)},
                  {1, 1, false, false, 0, "Pause False by ApplicationFocus, there are 0 sources.", true}},
        PauseCase{"AnInterstitialErrorWithoutABeginChangesNothing",
                  {AdsMasterEvent::interstitialError},
                  {1, 1, false, false, 0, "Pause False by Interstitial, there are 0 sources.", true}},
        PauseCase{"ARewardedBeginPausesAndItsCloseResumes",
                  {AdsMasterEvent::rewardedBegin, AdsMasterEvent::rewardedClose},
                  {1, 1, false, false, 0, "Pause False by Rewarded, there are 0 sources.", true}},
        PauseCase{"ASourceAskingTwiceCountsOnceAndOneReleaseFreesIt",
                  {Request(EventSource::ExternalPause), Request(EventSource::ExternalPause),
                   Release(EventSource::ExternalPause)},
                  {1, 1, false, false, 0, "Pause False by ExternalPause, there are 0 sources.", true}},
        PauseCase{"TwoSourcesNeedTwoReleases",
                  {Request(EventSource::WebDocumentPause), Request(EventSource::Preroll),
                   Release(EventSource::Preroll)},
                  {0, 0, true, true, 1, "Pause False by Preroll, there are 1 sources.", false}},
        PauseCase{"OtherAdsEventsAreIgnored",
                  {AdsMasterEvent::invokeInterstitial, AdsMasterEvent::countdownBegin, AdsMasterEvent::interruptCountdown,
                   AdsMasterEvent(EventSource::Rewarded, EventType::Success)},
                  {1, 1, false, {}, 0, "", true}}),
    [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST_F(PauseTemplateTest, ResumeRestoresTheListenerAsSampledAtInitializeButNotTheTimeScale) {
  engine::AudioListener::SetVolume(0.4f);
  engine::AudioListener::SetPause(true);
  // Set before Initialize just like the volume and the pause flag, yet the resume gives 1 and not
  // 0.25: the time scale is not sampled. A scale that should survive a pause has to arrive as a
  // TimeMasterEvent.
  engine::Time::SetTimeScale(0.25f);
  Initialize();
  aggregator->Publish(Request(EventSource::ApplicationFocus));
  aggregator->Publish(Release(EventSource::ApplicationFocus));
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseTemplateTest, PublishesItsLiveSetOfSourcesAndLogsAsItsOwnClass) {
  Initialize();
  aggregator->Publish(Request(EventSource::ApplicationFocus));
  ASSERT_EQ(pauses.received.size(), 1u);
  // A copy of the pointer, not of the set. It had one source when it was received and shows two
  // after the next request, so a subscriber that needs the set as it was must copy its contents.
  const auto held = pauses.received.front().pauseSources;
  aggregator->Publish(Request(EventSource::Countdown));
  EXPECT_EQ(held->size(), 2u);
  EXPECT_EQ(held, pauses.received.back().pauseSources);
  // The log carries the name of the concrete class.
  EXPECT_EQ(logs.received.front().sourceName, "DefaultPauseTemplate");
  EXPECT_EQ(logs.received.front().eventType, EventType::Message);
}

TEST_F(PauseTemplateTest, StopsEveryEventSystemAndGivesEachItsOwnFlagBack) {
  auto& on = engine::GameObject::Create("On").AddComponent<engine::EventSystem>();
  auto& off = engine::GameObject::Create("Off").AddComponent<engine::EventSystem>();
  off.SetEnabled(false);
  auto& hidden = engine::GameObject::Create("Hidden").AddComponent<engine::EventSystem>();
  // Its object is inactive, but the event system is still found, switched off and given its flag
  // back.
  hidden.gameObject().SetActive(false);
  auto& gone = engine::GameObject::Create("Gone").AddComponent<engine::EventSystem>();
  Initialize();

  aggregator->Publish(Request(EventSource::ApplicationPause));
  EXPECT_FALSE(on.enabled());
  EXPECT_FALSE(off.enabled());
  EXPECT_FALSE(hidden.enabled());
  // Created during the pause, so no flag was recorded for it. The resume must leave it as it is,
  // which is off.
  auto& created = engine::GameObject::Create("Created").AddComponent<engine::EventSystem>();
  created.SetEnabled(false);
  // This system was recorded when the pause began. The step carries out the destroy, so the resume
  // meets an entry whose component no longer exists and has to pass over it.
  engine::Destroy(&gone.gameObject());
  world.Step(1.0 / 60.0);

  aggregator->Publish(Release(EventSource::ApplicationPause));
  EXPECT_TRUE(on.enabled());
  EXPECT_FALSE(off.enabled());
  EXPECT_TRUE(hidden.enabled());
  EXPECT_FALSE(created.enabled());

  // The next pause records afresh: the flags of the last one are not reused.
  on.SetEnabled(false);
  aggregator->Publish(Request(EventSource::ApplicationPause));
  aggregator->Publish(Release(EventSource::ApplicationPause));
  EXPECT_FALSE(on.enabled());
}

TEST_F(PauseTemplateTest, AFailingPauseSubscriberReachesTheRequesterAfterThePauseTookEffect) {
  struct Failing : ISubscriber<PauseMasterEvent> {
    void OnEvent(PauseMasterEvent) override { throw std::runtime_error("overlay failed"); }
  } failing;
  Initialize();
  aggregator->Subscribe<PauseMasterEvent>(&failing);
  // The exception passes from the subscriber through the template and out of the Publish call of
  // whoever asked for the pause.
  EXPECT_THROW(aggregator->Publish(Request(EventSource::ApplicationFocus)), std::runtime_error);
  // Time has already stopped when the subscribers are told, so a failing one does not undo the
  // pause.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // The failing subscriber is a local and is destroyed before the fixture's aggregator, which
  // would otherwise be left with a pointer to it.
  aggregator->Unsubscribe<PauseMasterEvent>(&failing);
}

}  // namespace
