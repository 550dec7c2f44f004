// The countdown on a stepped clock of half-second frames: what it shows, when, and which records
// it sends. A timeline line is "<seconds since start> <what>", where what is a published record
// (as EventLog writes it), the text that the frame painted when it changed, or "hidden".

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EventLog.h"
#include "ModuleStage.h"
#include "OverlayTestWorld.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using namespace brenwick5::VorlenGames::OverlayService;
using brenwick5::VorlenGames::CoreInterfaces::EventSource;
using brenwick5::VorlenGames::CoreInterfaces::EventType;
using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::CoreModules::AdsMasterEvent;
using brenwick5::VorlenGames::CoreModules::OverlayScopeEvent;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using overlay_test::EventLog;
using overlay_test::ModuleStage;
using overlay_test::OverlayTestWorld;
using Timeline = std::vector<std::string>;

// Drives the countdown frame by frame and keeps a timeline of what was published and painted.
// Start, Interrupt and RunUntil end in Note, which stamps new entries with the current time.
class CountdownTimelineTest : public testing::Test {
 protected:
  // Half a second has an exact binary form, so adding it repeatedly collects no rounding error and
  // the times in the timeline stay exact.
  static constexpr double step = 0.5;

  // The language is set before the first count so that texts exist. The step runs one frame before
  // time zero and is not added to the clock.
  CountdownTimelineTest() {
    stage.Add(*countdown);
    countdown->Localize(LanguageType::English);
    test.Step();
  }

  // As the overlay does: start, then show while it counts.
  void Start(int warningSeconds, int pauseSeconds) {
    // A countdown may be over before this call returns, as with 0 and 0. Showing it only while it
    // counts keeps such a one from staying on the screen.
    countdown->StartCountdown(warningSeconds, pauseSeconds);
    if (countdown->IsCounting()) countdown->SetVisible(true);
    Note();
  }
  // The record is noted at once, but what is painted changes only with the next frame, so "hidden"
  // can follow half a second later.
  void Interrupt() {
    test.aggregator->Publish(AdsMasterEvent::interruptCountdown);
    Note();
  }
  // Runs up to and including the given second. The margin of half a step makes the end independent
  // of an exact comparison: for 1.5 the last frame starts from 1.0, and at 1.5 the test 1.75 < 1.5
  // stops the loop.
  void RunUntil(double seconds) {
    while (now + step / 2 < seconds) {
      // The clock moves before the step, so a note taken by a callback inside the step already
      // carries the time of that frame.
      now += step;
      test.Step(step);
      Note();
    }
  }

  OverlayTestWorld test;
  // Built before the countdown so that it subscribes first and hears a record before the countdown
  // reacts to it.
  EventLog log{test.aggregator};
  ModuleStage& stage = engine::GameObject::Create("Stage").AddComponent<ModuleStage>();
  // Held by pointer so that a test can destroy the countdown while the world goes on.
  std::unique_ptr<CountdownInterstitial> countdown =
      std::make_unique<CountdownInterstitial>(test.aggregator, test.dispatcher, test.assets);
  Timeline timeline;

 private:
  // Records published since the last note, then what the last frame painted, when it changed.
  void Note() {
    // Records go in before the painted text, so at one time stamp a phase's record precedes the
    // text it leads to. Take hands over only what is new since the last note.
    for (const std::string& line : log.Take()) timeline.push_back(At() + line);
    const auto& calls = test.Painted();
    // The countdown is the only module on the stage, so the first GUI call is its text, and no
    // call means it is hidden.
    const std::optional<std::string> shown = calls.empty() ? std::nullopt : std::optional(calls.front().text);
    // Only changes are written, so a text that stays for several frames gives one line.
    if (shown != lastShown && (shown || lastShown)) timeline.push_back(At() + (shown ? *shown : "hidden"));
    lastShown = shown;
  }
  std::string At() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f ", now);
    return text;
  }

  double now = 0.0;
  std::optional<std::string> lastShown;
};

struct PhaseCase {
  int warningSeconds;
  int pauseSeconds;
  Timeline expected;
  friend void PrintTo(const PhaseCase& c, std::ostream* out) { *out << Name(c); }
  // Builds names such as "Warning3Pause2", and "WarningMinus2PauseMinus1" for -2 and -1, since a
  // minus sign is not allowed in a test name. The search adds "Pause" after the first number only.
  static std::string Name(const PhaseCase& c) {
    std::string name("Warning");
    for (const int seconds : {c.warningSeconds, c.pauseSeconds}) {
      if (seconds < 0) name += "Minus";
      name += std::to_string(seconds < 0 ? -seconds : seconds);
      if (name.find("Pause") == std::string::npos) name += "Pause";
    }
    return name;
  }
};

class CountdownPhasesTest : public CountdownTimelineTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(CountdownPhasesTest, CountsEachPhaseInRealSecondsThenAsksForTheAdvertisement) {
  // The waits count real time, so a stopped game does not stop the count.
  engine::Time::SetTimeScale(0.0f);

  Start(GetParam().warningSeconds, GetParam().pauseSeconds);
  // Runs past the longest case, which ends at 5.0, so a record or text that came too late would
  // appear in the timeline.
  RunUntil(6.0);

  EXPECT_EQ(timeline, GetParam().expected);
  EXPECT_FALSE(countdown->IsCounting());
  EXPECT_FALSE(countdown->Visible());
}

// With 3 and 2 the first text appears at 0.5, the first frame after the start, and changes on
// whole seconds from the start. At 3.0 the warning ends and the pause text follows in the same
// frame; at 3 + 2 = 5.0 the advertisement is asked for. A phase of zero or less takes no time, but
// its record is still sent.
INSTANTIATE_TEST_SUITE_P(
    Durations, CountdownPhasesTest,
    testing::Values(
        PhaseCase{3, 2,
                  {"0.5 Pause in 3", "1.0 Pause in 2", "2.0 Pause in 1", "3.0 Scope Countdown BeforePause",
                   "3.0 Ad in 2", "4.0 Ad in 1", "5.0 Scope Interstitial Invoke", "5.0 hidden"}},
        // No warning: the phase change happens inside the start.
        PhaseCase{0, 2,
                  {"0.0 Scope Countdown BeforePause", "0.5 Ad in 2", "1.0 Ad in 1", "2.0 Scope Interstitial Invoke",
                   "2.0 hidden"}},
        PhaseCase{3, 0,
                  {"0.5 Pause in 3", "1.0 Pause in 2", "2.0 Pause in 1", "3.0 Scope Countdown BeforePause",
                   "3.0 Scope Interstitial Invoke", "3.0 hidden"}},
        // Over inside the start: never shown, nothing left running.
        PhaseCase{0, 0, {"0.0 Scope Countdown BeforePause", "0.0 Scope Interstitial Invoke"}},
        PhaseCase{-2, -1, {"0.0 Scope Countdown BeforePause", "0.0 Scope Interstitial Invoke"}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return PhaseCase::Name(info.param); });

// Both starts happen at 0.0. The second is accepted without an "already in progress" warning, so
// the empty one has left no counting state behind.
TEST_F(CountdownTimelineTest, AnEmptyCountdownLeavesItIdleForTheNextOne) {
  Start(0, 0);
  Start(1, 1);
  RunUntil(3.0);

  EXPECT_EQ(timeline, (Timeline{"0.0 Scope Countdown BeforePause", "0.0 Scope Interstitial Invoke",
                                "0.5 Pause in 1", "1.0 Scope Countdown BeforePause", "1.0 Ad in 1",
                                "2.0 Scope Interstitial Invoke", "2.0 hidden"}));
}

TEST_F(CountdownTimelineTest, ASecondStartIsRefusedAndTheFirstGoesOn) {
  Start(2, 1);
  RunUntil(1.5);
  // Comes at 1.5, within the first warning. Its values are dropped, and the first countdown still
  // ends at 2 + 1 = 3.0.
  Start(5, 5);
  RunUntil(4.0);

  EXPECT_EQ(timeline, (Timeline{"0.5 Pause in 2", "1.0 Pause in 1",
                                "1.5 Warning CountdownInterstitial: Countdown already in progress.",
                                "2.0 Scope Countdown BeforePause", "2.0 Ad in 1", "3.0 Scope Interstitial Invoke",
                                "3.0 hidden"}));
}

// The time is when the interruption is published during a countdown of 2 and 2, which picks the
// phase it meets.
struct InterruptCase {
  const char* name;
  double at;
  Timeline expected;
  friend void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }
};

class CountdownInterruptTest : public CountdownTimelineTest, public testing::WithParamInterface<InterruptCase> {};

TEST_P(CountdownInterruptTest, StopsAtOnceWithNoFurtherRecord) {
  Start(2, 2);
  RunUntil(GetParam().at);
  // In the third case, at 4.5, the countdown has been over since 4.0; the interruption is logged
  // even then and changes nothing else.
  Interrupt();
  RunUntil(6.0);

  EXPECT_EQ(timeline, GetParam().expected);
  EXPECT_FALSE(countdown->IsCounting());
  // A leftover counting state would not show in the timeline, so a new start is tried as well.
  Start(1, 0);
  EXPECT_TRUE(countdown->IsCounting()) << "idle again";
}

INSTANTIATE_TEST_SUITE_P(
    Phases, CountdownInterruptTest,
    testing::Values(
        InterruptCase{"Warning", 1.5,
                      {"0.5 Pause in 2", "1.0 Pause in 1", "1.5 Warning CountdownInterstitial: Countdown interrupted.",
                       "2.0 hidden"}},
        InterruptCase{"Pause", 2.5,
                      {"0.5 Pause in 2", "1.0 Pause in 1", "2.0 Scope Countdown BeforePause", "2.0 Ad in 2",
                       "2.5 Warning CountdownInterstitial: Countdown interrupted.", "3.0 hidden"}},
        InterruptCase{"Idle", 4.5,
                      {"0.5 Pause in 2", "1.0 Pause in 1", "2.0 Scope Countdown BeforePause", "2.0 Ad in 2",
                       "3.0 Ad in 1", "4.0 Scope Interstitial Invoke", "4.0 hidden",
                       "4.5 Warning CountdownInterstitial: Countdown interrupted."}}),
    [](const testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

// The first record has the countdown's source but another type, the second has the interrupting
// type but another source. Neither is a match, so the count ends at 2.0 as usual.
TEST_F(CountdownTimelineTest, OtherAdsRecordsAreNoInterruption) {
  Start(2, 0);
  test.aggregator->Publish(AdsMasterEvent::interstitialClose);
  test.aggregator->Publish(AdsMasterEvent(EventSource::Rewarded, EventType::Interrupt));
  RunUntil(3.0);

  EXPECT_EQ(timeline, (Timeline{"0.5 Pause in 2", "1.0 Pause in 1", "2.0 Scope Countdown BeforePause",
                                "2.0 Scope Interstitial Invoke", "2.0 hidden"}));
}

TEST_F(CountdownTimelineTest, ANewLanguageShowsAtTheNextStep) {
  Start(3, 2);
  RunUntil(1.5);
  // Set at 1.5, in the middle of a second: the painted text stays until the count changes at 2.0.
  // The German text set at 3.5 likewise appears at 4.0, with both of its placeholders filled.
  countdown->Localize(LanguageType::Russian);
  RunUntil(3.5);
  // German: a warning template without the placeholder, a pause template with two.
  countdown->Localize(LanguageType::German);
  RunUntil(5.0);

  EXPECT_EQ(timeline, (Timeline{"0.5 Pause in 3", "1.0 Pause in 2", "2.0 Пауза через 1",
                                "3.0 Scope Countdown BeforePause", "3.0 Реклама через 2", "4.0 Werbung in 1 (1)",
                                "5.0 Scope Interstitial Invoke", "5.0 hidden"}));
}

// The text has no number to change, so two seconds of warning give a single timeline line at 0.5.
TEST_F(CountdownTimelineTest, AWarningTemplateWithoutPlaceholderShowsUnchanged) {
  countdown->Localize(LanguageType::German);
  Start(2, 1);
  RunUntil(2.0);

  EXPECT_EQ(timeline, (Timeline{"0.5 Gleich Pause", "2.0 Scope Countdown BeforePause", "2.0 Werbung in 1 (1)"}));
}

// Answers one kind of the countdown's records once, as an ads module's callback may: by
// interrupting the countdown, and perhaps by starting another.
class ScopeAnswer final : public ISubscriber<OverlayScopeEvent> {
 public:
  ScopeAnswer(std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator, EventType answered,
              std::function<void()> answer)
      : aggregator(std::move(aggregator)), answered(answered), answer(std::move(answer)) {
    this->aggregator->Subscribe<OverlayScopeEvent>(this);
  }
  // The subscription was made with a plain pointer to this object, so it has to end before the
  // object does.
  ~ScopeAnswer() override { aggregator->Unsubscribe<OverlayScopeEvent>(this); }

  void OnEvent(OverlayScopeEvent e) override {
    if (e.eventType != answered || done) return;
    // Set before the answer runs, because the answer can start a countdown that publishes the same
    // kind of record again, and that one must be left alone.
    done = true;
    answer();
  }

 private:
  std::shared_ptr<brenwick5::VorlenGames::CoreInterfaces::IEventAggregator> aggregator;
  EventType answered;
  std::function<void()> answer;
  bool done = false;
};

// The interruption arrives while the countdown is still publishing the end of its warning. When
// the publishing returns, the step must not go on into the pause: "Ad in 2" is missing, and the
// module is hidden in that same frame.
TEST_F(CountdownTimelineTest, AnInterruptionAnsweringTheWarningsEndEndsTheStep) {
  ScopeAnswer answer(test.aggregator, EventType::BeforePause, [this] { Interrupt(); });

  Start(2, 2);
  RunUntil(5.0);

  EXPECT_EQ(timeline, (Timeline{"0.5 Pause in 2", "1.0 Pause in 1", "2.0 Scope Countdown BeforePause",
                                "2.0 Warning CountdownInterstitial: Countdown interrupted.", "2.0 hidden"}));
}

TEST_F(CountdownTimelineTest, AnInterruptionInsideTheStartLeavesNothingRunning) {
  ScopeAnswer answer(test.aggregator, EventType::BeforePause, [this] { Interrupt(); });

  // With no warning, the record is published inside StartCountdown, so the interruption comes
  // before that call has returned. Start then finds nothing counting and does not show the module.
  Start(0, 2);
  RunUntil(4.0);

  EXPECT_EQ(timeline, (Timeline{"0.0 Scope Countdown BeforePause",
                                "0.0 Warning CountdownInterstitial: Countdown interrupted."}));
  EXPECT_FALSE(countdown->IsCounting());
}

// Two starts are nested: the inner one, 1 and 1, begins while the outer one, 0 and 2, is still
// publishing. The outer must not continue with its pause afterwards. The timeline shows this by
// "Ad in 1" at 1.0 and an end at 2.0, with no "Ad in 2".
TEST_F(CountdownTimelineTest, ACountdownRestartedInsideTheStartRunsAlone) {
  ScopeAnswer answer(test.aggregator, EventType::BeforePause, [this] {
    Interrupt();
    Start(1, 1);
  });

  Start(0, 2);
  RunUntil(4.0);

  EXPECT_EQ(timeline, (Timeline{"0.0 Scope Countdown BeforePause",
                                "0.0 Warning CountdownInterstitial: Countdown interrupted.", "0.5 Pause in 1",
                                "1.0 Scope Countdown BeforePause", "1.0 Ad in 1", "2.0 Scope Interstitial Invoke",
                                "2.0 hidden"}));
}

// The answer comes at the countdown's last record. What the finished countdown does after
// publishing it must not hide or stop the new one, whose text is already painted in the frame at
// 1.0.
TEST_F(CountdownTimelineTest, ACountdownRestartedWhenTheAdvertisementIsAskedForRunsOn) {
  ScopeAnswer answer(test.aggregator, EventType::Invoke, [this] {
    Interrupt();
    Start(1, 0);
  });

  Start(0, 1);
  RunUntil(3.0);

  EXPECT_EQ(timeline, (Timeline{"0.0 Scope Countdown BeforePause", "0.5 Ad in 1", "1.0 Scope Interstitial Invoke",
                                "1.0 Warning CountdownInterstitial: Countdown interrupted.", "1.0 Pause in 1",
                                "2.0 Scope Countdown BeforePause", "2.0 Scope Interstitial Invoke", "2.0 hidden"}));
}

TEST_F(CountdownTimelineTest, GoingAwayStopsTheRunningCountdown) {
  Start(2, 2);
  RunUntil(1.0);
  // The stage holds a plain pointer and would call a destroyed module in the next frame, so it is
  // emptied before the reset.
  stage.Clear();
  countdown.reset();
  RunUntil(5.0);

  // The warning would have ended at 2.0. No record follows the destruction, so the pending wait
  // ended with the countdown although the dispatcher kept running.
  EXPECT_EQ(timeline, (Timeline{"0.5 Pause in 2", "1.0 Pause in 1", "1.5 hidden"}));
}

}  // namespace
