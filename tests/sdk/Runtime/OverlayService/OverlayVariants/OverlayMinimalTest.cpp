// The minimal overlay on a real engine world, with the SDK's aggregator and dispatcher, and in
// the full flows with the real pause template. The ads and payments modules are played by the
// test: it publishes their requests and reads what the overlay answers.

#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "EventLog.h"
#include "OverlayTestWorld.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/PauseTemplate/DefaultPauseTemplate.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

namespace {

using namespace brenwick5::VorlenGames::OverlayService;
using brenwick5::VorlenGames::CoreInterfaces::EventSource;
using brenwick5::VorlenGames::CoreInterfaces::EventType;
using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::CoreModules::AdsMasterEvent;
using brenwick5::VorlenGames::CoreModules::ElementStyle;
using brenwick5::VorlenGames::CoreModules::LanguageMasterEvent;
using brenwick5::VorlenGames::CoreModules::OverlayMasterEvent;
using brenwick5::VorlenGames::CoreModules::PauseMasterEvent;
using brenwick5::VorlenGames::CoreModules::PaymentsMasterEvent;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using overlay_test::EventLog;
using overlay_test::OverlayTestWorld;
using Lines = std::vector<std::string>;

// The texts that the last frame painted, in drawing order.
Lines PaintedTexts(const OverlayTestWorld& test) {
  Lines texts;
  // Boxes without text are kept as "", which is how the shadow shows up in the expected lists.
  for (const engine::GuiCall& call : test.Painted()) texts.push_back(call.text);
  return texts;
}

// Returns the first button with exactly this text. When several popups share a label such as
// "Cancel", the one drawn first wins. If there is none, the test is marked as failed but goes on
// with a default point.
engine::Vector2 CenterOfButton(const OverlayTestWorld& test, const std::string& text) {
  for (const engine::GuiCall& call : test.Painted()) {
    if (call.kind == engine::GuiCallKind::Button && call.text == text) return call.rect.center();
  }
  ADD_FAILURE() << "no button " << text;
  return {};
}

// The members are declared in the order they depend on each other: the log listens to the world's
// aggregator, and the overlay, destroyed first, uses both the world's assets and its modules.
class OverlayMinimalTest : public testing::Test {
 protected:
  // The platform is fixed when the world is constructed, so derived fixtures pass it down instead
  // of changing it later.
  explicit OverlayMinimalTest(bool inEditor = false) : test(inEditor) {}

  // The overlay as the SDK starts it: after the pause template, localised at the end of start-up.
  void Build() {
    overlay = std::make_shared<OverlayMinimal>(test.aggregator, test.dispatcher, test.assets, test.settings);
    // Comes after the constructor, because the overlay can react only to what is published once it
    // exists.
    test.aggregator->Publish(LanguageMasterEvent(LanguageType::English));
    // Gives each test a first painted frame, so the modules are already measured.
    test.Step();
  }
  // Call it before Build, so that the template starts ahead of the overlay as it does in the SDK.
  void StartPauseTemplate() { test.assets->DefaultPauseTemplate()->Initialize(test.aggregator); }

  OverlayTestWorld test;
  EventLog log{test.aggregator};
  std::shared_ptr<OverlayMinimal> overlay;
};

// The same fixture with the editor flag set, where requests open simulator popups and a pause can
// bring up the shadow.
class OverlayMinimalInEditorTest : public OverlayMinimalTest {
 protected:
  OverlayMinimalInEditorTest() : OverlayMinimalTest(true) {}
};

TEST_F(OverlayMinimalTest, OnADeviceShowsOnlyTheCountdownWhateverIsAsked) {
  Build();
  test.aggregator->Publish(AdsMasterEvent::invokeInterstitial);
  test.aggregator->Publish(AdsMasterEvent::invokeRewarded);
  test.aggregator->Publish(PaymentsMasterEvent::invokeProductPurchase);
  test.aggregator->Publish(PauseMasterEvent(true, std::make_shared<PauseMasterEvent::SourceSet>(
                                                      PauseMasterEvent::SourceSet{EventSource::Interstitial})));
  // The log holds the requests themselves and no "AdsPlatform ... Begin" answer: on a device the
  // overlay leaves advertisements and purchases to others.
  EXPECT_EQ(log.Take(), (Lines{"Master Interstitial Loading", "Master Rewarded Loading",
                               "Master ProductPurchase Loading"}));
  test.Step();
  EXPECT_TRUE(PaintedTexts(test).empty());

  // Three seconds of warning, then two of pause. The countdown is the one thing asked for here
  // that a device shows.
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
  test.Step();

  EXPECT_EQ(PaintedTexts(test), (Lines{"Pause in 3"}));
}

// The screen size is set before Build, because the frame that measures runs inside it. Nothing is
// visible, yet the sizes and the font have reached the shared styles, so a module that appears
// later is already laid out.
TEST_F(OverlayMinimalTest, MeasuresEveryModuleEveryFrameWhileNothingIsShown) {
  test.world.screen().SetSize(1920, 1080);
  Build();

  EXPECT_TRUE(PaintedTexts(test).empty());
  EXPECT_EQ(static_cast<engine::GUIStyle&>(*test.assets->NotificationStyle()).fontSize, 31);
  EXPECT_EQ(static_cast<engine::GUIStyle&>(*test.assets->ShadowStyle()).fontSize, 43);
  EXPECT_EQ(static_cast<engine::GUIStyle&>(*test.assets->NotificationStyle()).font,
            test.assets->Localization()->Fonts().baseFont);
}

TEST_F(OverlayMinimalInEditorTest, DrawsTheShadowFirstAndTheCountdownOverEverything) {
  Build();
  test.aggregator->Publish(PauseMasterEvent(true, std::make_shared<PauseMasterEvent::SourceSet>(
                                                      PauseMasterEvent::SourceSet{EventSource::Interstitial})));
  test.aggregator->Publish(AdsMasterEvent::invokeInterstitial);
  test.aggregator->Publish(AdsMasterEvent::invokeRewarded);
  test.aggregator->Publish(PaymentsMasterEvent::invokeProductPurchase);
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));

  test.Step();

  // Eleven texts: the shadow's empty one, two of the interstitial, three of the rewarded popup,
  // four of the purchase and the countdown last. Later calls paint over earlier ones, so the
  // countdown stays readable on top of the popups.
  EXPECT_EQ(PaintedTexts(test), (Lines{"", "Interstitial advertisement", "Close", "Rewarded video", "Success",
                                       "Cancel", "Purchase", "Buy and consume", "Buy, keep unconsumed", "Cancel",
                                       "Pause in 3"}));
}

// One request and both halves of its conversation: what is logged at once, and what is logged
// after the named button is clicked.
struct AdsRequestCase {
  const char* name;
  // Takes the world as a parameter because the table is built before the fixture's world exists.
  std::function<void(OverlayTestWorld&)> request;
  Lines answered;
  std::string button;
  Lines clicked;
  friend void PrintTo(const AdsRequestCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface and not TestWithParam: the fixture already derives from testing::Test, and a
// second Test base would make it ambiguous.
class OverlayRequestsInEditorTest : public OverlayMinimalInEditorTest,
                                    public testing::WithParamInterface<AdsRequestCase> {};

TEST_P(OverlayRequestsInEditorTest, OpensTheSimulatorWhoseButtonAnswersAsThePlatform) {
  Build();
  GetParam().request(test);
  // Read before a frame has run, so the overlay has to answer inside Publish itself. Take also
  // empties the log, leaving just the click's records for the second comparison.
  EXPECT_EQ(log.Take(), GetParam().answered);
  test.Step();

  // The button is found in the frame just painted, so the Step above has to come first.
  test.recorder.QueueClick(CenterOfButton(test, GetParam().button));
  test.Step();

  EXPECT_EQ(log.Take(), GetParam().clicked);
  EXPECT_TRUE(PaintedTexts(test).empty());
}

// A purchase is answered by no Begin record, unlike the two kinds of advertisement; its first
// reply is the outcome of the click.
INSTANTIATE_TEST_SUITE_P(
    Requests, OverlayRequestsInEditorTest,
    testing::Values(
        AdsRequestCase{"Interstitial",
                       [](OverlayTestWorld& t) { t.aggregator->Publish(AdsMasterEvent::invokeInterstitial); },
                       {"Master Interstitial Loading", "AdsPlatform Interstitial Begin"},
                       "Close",
                       {"AdsPlatform Interstitial Close"}},
        AdsRequestCase{"Rewarded",
                       [](OverlayTestWorld& t) { t.aggregator->Publish(AdsMasterEvent::invokeRewarded); },
                       {"Master Rewarded Loading", "AdsPlatform Rewarded Begin"},
                       "Success",
                       {"AdsPlatform Rewarded Success", "AdsPlatform Rewarded Close"}},
        AdsRequestCase{"Purchase",
                       [](OverlayTestWorld& t) { t.aggregator->Publish(PaymentsMasterEvent::invokeProductPurchase); },
                       {"Master ProductPurchase Loading"},
                       "Buy, keep unconsumed",
                       {"PaymentsPlatform ProductPurchase Unconsumed"}}),
    [](const testing::TestParamInfo<AdsRequestCase>& info) { return std::string(info.param.name); });

// These are outcomes and not requests. If the overlay took the interstitial or rewarded ones for a
// request, a popup's texts or a further record would appear. The scope record is there to show
// that the log is listening.
TEST_F(OverlayMinimalTest, IgnoresRecordsItDoesNotAnswer) {
  Build();
  test.aggregator->Publish(AdsMasterEvent::interstitialBegin);
  test.aggregator->Publish(AdsMasterEvent::rewardedClose);
  test.aggregator->Publish(PaymentsMasterEvent::productPurchaseSuccess);
  test.aggregator->Publish(brenwick5::VorlenGames::CoreModules::OverlayScopeEvent(EventSource::Rewarded,
                                                                                   EventType::Invoke));
  test.Step();

  EXPECT_EQ(log.Take(), (Lines{"Scope Rewarded Invoke"})) << "only the record published here";
  EXPECT_TRUE(PaintedTexts(test).empty());
}

// A pause state, the one before it and whether the shadow should show afterwards.
struct ShadowCase {
  const char* name;
  bool inEditor;
  // Starts from an interstitial pause that already brought up the shadow, if there is an editor to
  // show it.
  bool shownBefore;
  bool pauseValue;
  // The pause sources carried by the event under test.
  std::set<EventSource> sources;
  bool shownAfter;
  friend void PrintTo(const ShadowCase& c, std::ostream* out) { *out << c.name; }
};

class ShadowRuleTest : public testing::TestWithParam<ShadowCase> {};

// Builds its own world instead of using the fixtures above, since the editor flag differs from
// case to case.
TEST_P(ShadowRuleTest, CoversAnSdkPauseOnlyInTheEditorAndNotForTheApplicationsOwn) {
  const ShadowCase& c = GetParam();
  OverlayTestWorld test(c.inEditor);
  const OverlayMinimal overlay(test.aggregator, test.dispatcher, test.assets, test.settings);
  const auto publish = [&](bool pauseValue, std::set<EventSource> sources) {
    test.aggregator->Publish(
        PauseMasterEvent(pauseValue, std::make_shared<PauseMasterEvent::SourceSet>(std::move(sources))));
  };
  // No frame runs between the two events, so the second is judged against the state the first one
  // left and not against anything painted.
  if (c.shownBefore) publish(true, {EventSource::Interstitial});

  publish(c.pauseValue, c.sources);
  test.Step();

  // Nothing but pauses is published, so the shadow's single box is the only call that can appear.
  EXPECT_EQ(test.Painted().size(), c.shownAfter ? 1u : 0u);
}

// A focus loss alone brings up no shadow, but doesn't remove one that an interstitial raised. In
// FocusBackAfterInterstitial the value is already false while ApplicationFocus is still among the
// sources, and the shadow stays; Resumed has the same value with an empty set, and the shadow
// goes.
INSTANTIATE_TEST_SUITE_P(
    PauseStates, ShadowRuleTest,
    testing::Values(
        ShadowCase{"InterstitialPause", true, false, true, {EventSource::Interstitial}, true},
        ShadowCase{"CountdownPause", true, false, true, {EventSource::Countdown}, true},
        ShadowCase{"FocusLost", true, false, true, {EventSource::ApplicationFocus}, false},
        ShadowCase{"ApplicationPaused", true, false, true, {EventSource::ApplicationPause}, false},
        ShadowCase{"FocusLostDuringInterstitial", true, true, true,
                   {EventSource::Interstitial, EventSource::ApplicationFocus}, true},
        ShadowCase{"FocusBackAfterInterstitial", true, true, false, {EventSource::ApplicationFocus}, true},
        ShadowCase{"Resumed", true, true, false, {}, false},
        ShadowCase{"OnADevice", false, false, true, {EventSource::Interstitial}, false}),
    [](const testing::TestParamInfo<ShadowCase>& info) { return std::string(info.param.name); });

// The second request differs from the first on purpose: had it replaced the running countdown, the
// text would be "Pause in 1".
TEST_F(OverlayMinimalTest, ASecondCountdownRequestIsRefusedAndTheNotificationStaysShown) {
  Build();
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(3, 2));
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(1, 1));
  test.Step();

  EXPECT_EQ(log.Take(), (Lines{"Warning CountdownInterstitial: Countdown already in progress."}));
  EXPECT_EQ(PaintedTexts(test), (Lines{"Pause in 3"}));
}

// With the real pause template running, a pause taken by mistake would show as a time scale of 0.
TEST_F(OverlayMinimalTest, ACountdownOfNoSecondsStaysHiddenAndLeavesTheCountdownIdle) {
  StartPauseTemplate();
  Build();
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(0, 0));
  test.Step();
  EXPECT_TRUE(PaintedTexts(test).empty());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Clears what the empty countdown may have logged, so that the next check is about the second
  // request alone.
  log.Take();

  // A countdown still considered running would refuse this with the "already in progress" warning.
  // The empty log and the new text show that it was accepted.
  test.aggregator->Publish(AdsMasterEvent::InvokeCountdown(2, 1));
  test.Step();

  EXPECT_TRUE(log.Take().empty()) << "not refused";
  EXPECT_EQ(PaintedTexts(test), (Lines{"Pause in 2"}));
}

// A countdown on half-second frames with the real pause template: "<seconds> <record>" for each
// record published, and "<seconds> time scale <s>" whenever the engine's time scale changes.
class CountdownFlowTest : public OverlayMinimalTest {
 protected:
  // Half a second is exact in binary, so adding it up gives no rounding drift.
  static constexpr double step = 0.5;

  // The template starts before the overlay, and the log is emptied last so that start-up records
  // stay out of the timeline.
  explicit CountdownFlowTest(bool inEditor = false) : OverlayMinimalTest(inEditor) {
    StartPauseTemplate();
    Build();
    log.Take();
  }

  // Notes at once, so that records published in direct answer to the request are stamped with the
  // current time and not with that of the next frame.
  void Publish(const AdsMasterEvent& request) {
    test.aggregator->Publish(request);
    Note();
  }
  void RunUntil(double seconds) {
    // The half step of slack makes the loop end on the wanted frame even if the sum is slightly
    // off. From 0.0, RunUntil(2.5) still steps at 2.0, as 2.25 is below 2.5, and stops at 2.5
    // after five frames. The time is relative to the start, so a later call continues where the
    // last one ended.
    while (now + step / 2 < seconds) {
      // Advanced before the frame, so what happens in a frame carries the time at its end.
      now += step;
      test.Step(step);
      Note();
    }
  }
  // Moves new log lines into the timeline and then compares the time scale. A change of time scale
  // is therefore listed after the records of the same moment, even if it happened between two of
  // them.
  void Note() {
    char at[16];
    std::snprintf(at, sizeof at, "%.1f ", now);
    for (const std::string& line : log.Take()) timeline.push_back(at + line);
    const float timeScale = engine::Time::timeScale();
    // std::to_string prints six decimals, which is why the expected lines read "0.000000" and
    // "1.000000". Starting from a last value of 1 keeps the normal speed from being noted at the
    // beginning.
    if (timeScale != lastTimeScale) timeline.push_back(at + std::string("time scale ") + std::to_string(timeScale));
    lastTimeScale = timeScale;
  }

  double now = 0.0;
  float lastTimeScale = 1.0f;
  Lines timeline;
};

// The warning lasts from 0.0 to 3.0 and the pause to 5.0. The pause phase ends on time although
// the time scale is 0, so the countdown can't be running on scaled time; if it were, the game
// would stay frozen. The pause is released before AfterPause and the Master record of the
// interstitial are published.
TEST_F(CountdownFlowTest, PausesForThePausePhaseThenReleasesAndAsksForTheInterstitial) {
  Publish(AdsMasterEvent::InvokeCountdown(3, 2));
  RunUntil(2.5);
  // The last frame before the warning ends: the game still has its sound.
  EXPECT_FALSE(engine::AudioListener::pause());
  RunUntil(3.5);
  EXPECT_TRUE(engine::AudioListener::pause()) << "paused in the pause phase";
  RunUntil(6.0);

  EXPECT_EQ(timeline, (Lines{"3.0 Scope Countdown BeforePause", "3.0 Master Countdown BeforePause",
                             "3.0 Pause Countdown True",
                             "3.0 Message DefaultPauseTemplate: Pause True by Countdown, there are 1 sources.",
                             "3.0 time scale 0.000000", "5.0 Scope Interstitial Invoke", "5.0 Pause Countdown False",
                             "5.0 Message DefaultPauseTemplate: Pause False by Countdown, there are 0 sources.",
                             "5.0 Master Countdown AfterPause", "5.0 Master Interstitial Loading",
                             "5.0 time scale 1.000000"}));
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_TRUE(PaintedTexts(test).empty());
}

class CountdownFlowInEditorTest : public CountdownFlowTest {
 protected:
  CountdownFlowInEditorTest() : CountdownFlowTest(true) {}
};

// The same flow in the editor has one more record, Interstitial Begin, as the simulator answers
// the request made at the countdown's end.
TEST_F(CountdownFlowInEditorTest, CoversThePausePhaseWithTheShadowAndEndsInTheInterstitialPopup) {
  Publish(AdsMasterEvent::InvokeCountdown(1, 1));
  RunUntil(1.0);
  // At 1.0 the warning has just run out, so this frame already shows the pause phase: the shadow's
  // empty text first, then the text changed from "Pause in" to "Ad in".
  EXPECT_EQ(PaintedTexts(test), (Lines{"", "Ad in 1"}));
  RunUntil(2.0);

  EXPECT_EQ(timeline, (Lines{"1.0 Scope Countdown BeforePause", "1.0 Master Countdown BeforePause",
                             "1.0 Pause Countdown True",
                             "1.0 Message DefaultPauseTemplate: Pause True by Countdown, there are 1 sources.",
                             "1.0 time scale 0.000000", "2.0 Scope Interstitial Invoke", "2.0 Pause Countdown False",
                             "2.0 Message DefaultPauseTemplate: Pause False by Countdown, there are 0 sources.",
                             "2.0 Master Countdown AfterPause", "2.0 Master Interstitial Loading",
                             "2.0 AdsPlatform Interstitial Begin", "2.0 time scale 1.000000"}));
  EXPECT_EQ(PaintedTexts(test), (Lines{"Interstitial advertisement", "Close"})) << "no shadow, no countdown";
}

// An interruption at a given moment of a countdown and the whole timeline it should leave.
struct FlowInterruptCase {
  const char* name;
  // Seconds from the request. With two seconds for each phase, below 2.0 is the warning, from 2.0
  // the pause, and from 4.0 the countdown is idle.
  double at;
  Lines expected;
  friend void PrintTo(const FlowInterruptCase& c, std::ostream* out) { *out << c.name; }
};

class CountdownFlowInterruptTest : public CountdownFlowTest, public testing::WithParamInterface<FlowInterruptCase> {};

// Runs on to 6.0, well past the regular end at 4.0, so a countdown that was not really stopped
// would still add its records to the timeline.
TEST_P(CountdownFlowInterruptTest, LeavesTheGameRunning) {
  Publish(AdsMasterEvent::InvokeCountdown(2, 2));
  RunUntil(GetParam().at);
  Publish(AdsMasterEvent::interruptCountdown);
  RunUntil(6.0);

  EXPECT_EQ(timeline, GetParam().expected);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(PaintedTexts(test).empty());
}

// In the warning phase nothing has been paused, so the interruption leaves just its warning. In
// the pause phase it also releases the pause in the same moment, but AfterPause and the request
// for an interstitial don't follow. When idle, the warning is logged all the same and nothing else
// changes.
INSTANTIATE_TEST_SUITE_P(
    Phases, CountdownFlowInterruptTest,
    testing::Values(
        FlowInterruptCase{"Warning", 1.5, {"1.5 Warning CountdownInterstitial: Countdown interrupted."}},
        FlowInterruptCase{"Pause", 3.0,
                          {"2.0 Scope Countdown BeforePause", "2.0 Master Countdown BeforePause",
                           "2.0 Pause Countdown True",
                           "2.0 Message DefaultPauseTemplate: Pause True by Countdown, there are 1 sources.",
                           "2.0 time scale 0.000000", "3.0 Warning CountdownInterstitial: Countdown interrupted.",
                           "3.0 Pause Countdown False",
                           "3.0 Message DefaultPauseTemplate: Pause False by Countdown, there are 0 sources.",
                           "3.0 time scale 1.000000"}},
        FlowInterruptCase{"Idle", 4.5,
                          {"2.0 Scope Countdown BeforePause", "2.0 Master Countdown BeforePause",
                           "2.0 Pause Countdown True",
                           "2.0 Message DefaultPauseTemplate: Pause True by Countdown, there are 1 sources.",
                           "2.0 time scale 0.000000", "4.0 Scope Interstitial Invoke", "4.0 Pause Countdown False",
                           "4.0 Message DefaultPauseTemplate: Pause False by Countdown, there are 0 sources.",
                           "4.0 Master Countdown AfterPause", "4.0 Master Interstitial Loading",
                           "4.0 time scale 1.000000", "4.5 Warning CountdownInterstitial: Countdown interrupted."}}),
    [](const testing::TestParamInfo<FlowInterruptCase>& info) { return std::string(info.param.name); });

// The ads module's before-pause callback may ask for another advertisement, which interrupts the
// countdown while the overlay is still announcing the end of the warning phase, and then for a
// countdown again. Answers the first announcement only.
class InterruptOnBeforePause final : public ISubscriber<OverlayMasterEvent> {
 public:
  explicit InterruptOnBeforePause(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator,
                                  std::optional<AdsMasterEvent> thenRequest = std::nullopt)
      : aggregator(std::move(aggregator)), thenRequest(std::move(thenRequest)) {
    // Needs this->, because the parameter of the same name hides the member and has already been
    // moved from.
    this->aggregator->Subscribe<OverlayMasterEvent>(this);
  }
  // The subscription was made with a plain pointer to this object, so it has to be withdrawn
  // before the object goes; the aggregator lives on in the fixture.
  ~InterruptOnBeforePause() override { aggregator->Unsubscribe<OverlayMasterEvent>(this); }
  void OnEvent(OverlayMasterEvent e) override {
    if (e.eventType != EventType::BeforePause || answered) return;
    // Set before publishing, because the records below are handled inside Publish and may lead to
    // another announcement. It also keeps a countdown started from here from being interrupted at
    // the end of its own warning.
    answered = true;
    // The interruption has to go first: while the old countdown is in progress, a new request
    // would be refused.
    aggregator->Publish(AdsMasterEvent::interruptCountdown);
    if (thenRequest) aggregator->Publish(*thenRequest);
  }

 private:
  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
  std::optional<AdsMasterEvent> thenRequest;
  bool answered = false;
};

// The interruption arrives inside the BeforePause announcement, before the overlay has taken its
// pause. The overlay must notice on return that the countdown is gone; otherwise "Pause Countdown
// True" would follow and nothing would be left to release it. Running to 4.0 goes past 3.0, where
// the pause would have ended.
TEST_F(CountdownFlowTest, AnInterruptionAnsweringTheWarningsEndTakesNoPause) {
  InterruptOnBeforePause adsModule(test.aggregator);

  Publish(AdsMasterEvent::InvokeCountdown(1, 2));
  RunUntil(4.0);

  EXPECT_EQ(timeline, (Lines{"1.0 Scope Countdown BeforePause", "1.0 Master Countdown BeforePause",
                             "1.0 Warning CountdownInterstitial: Countdown interrupted."}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CountdownFlowTest, ACountdownStartedAnsweringTheWarningsEndRunsItsOwnWarningUnpaused) {
  InterruptOnBeforePause adsModule(test.aggregator, AdsMasterEvent::InvokeCountdown(2, 1));

  Publish(AdsMasterEvent::InvokeCountdown(1, 2));
  RunUntil(2.5);
  // At 2.5 half a second of the new warning is left and is shown as 1, so the display rounds up.
  // "Pause in" instead of "Ad in" shows that this is still the warning phase.
  EXPECT_EQ(PaintedTexts(test), (Lines{"Pause in 1"}));
  RunUntil(5.0);

  EXPECT_EQ(timeline,
            (Lines{"1.0 Scope Countdown BeforePause", "1.0 Master Countdown BeforePause",
                   "1.0 Warning CountdownInterstitial: Countdown interrupted.", "3.0 Scope Countdown BeforePause",
                   "3.0 Master Countdown BeforePause", "3.0 Pause Countdown True",
                   "3.0 Message DefaultPauseTemplate: Pause True by Countdown, there are 1 sources.",
                   "3.0 time scale 0.000000", "4.0 Scope Interstitial Invoke", "4.0 Pause Countdown False",
                   "4.0 Message DefaultPauseTemplate: Pause False by Countdown, there are 0 sources.",
                   "4.0 Master Countdown AfterPause", "4.0 Master Interstitial Loading", "4.0 time scale 1.000000"}));
}

}  // namespace
