// The run timer: its minutes-and-seconds text, its timed events and its stop, start and reset.
#include "_Scripts/Stopwatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/ui/Text.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using game::Stopwatch;

// Drives a timer that runs from the first frame on without being started, and reads it through its
// two text displays, its current time and the events it fires. The running display follows the
// time, while the result display is written when the timer stops or is reset. Events are added
// before the first frame, each with a listener that appends its own time to a shared list, so that
// list shows both the order and the number of firings.
class StopwatchTest : public gametest::GameSceneTest {
 protected:
  StopwatchTest() {
    // The result text starts as dashes, which no formatted time can look like.
    auto objects = Load(R"({"objects": [
        {"id": 1, "name": "Timer", "components": [{"id": 2, "type": "Text"}]},
        {"id": 3, "name": "Result", "components": [{"id": 4, "type": "Text", "fields": {"text": "--"}}]},
        {"id": 5, "name": "Run", "components": [{"id": 6, "type": "Stopwatch",
            "fields": {"timerText": {"ref": 2}, "timerTextResult": {"ref": 4}}}]}]})");
    timer = objects["Run"]->GetComponent<Stopwatch>();
    timerText = objects["Timer"]->GetComponent<engine::Text>();
    resultText = objects["Result"]->GetComponent<engine::Text>();
  }

  // An event that notes its time in `fired` each time it fires.
  void AddEvent(float timeInSeconds) {
    Stopwatch::TimeEvent timeEvent;
    timeEvent.timeInSeconds = timeInSeconds;
    // The time is captured by value because the listener runs long after this call has returned.
    timeEvent.onTimeReached.AddListener([this, timeInSeconds] { fired.push_back(timeInSeconds); });
    timer->timeEvents.push_back(std::move(timeEvent));
  }

  engine::Ref<Stopwatch> timer;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> resultText;
  std::vector<float> fired;
};

TEST_F(StopwatchTest, ShowsWholeMinutesAndSecondsOnBothDisplays) {
  const struct {
    double seconds;
    // Fractions are cut off, not rounded: 59.9 gives 59 seconds. There is no hours field, so 3600
    // s reads 60 minutes and 6000 s widens the minutes to three digits.
    const char* text;
  } cases[] = {{59.9, "00:59"}, {60, "01:00"}, {61.5, "01:01"}, {3600, "60:00"}, {6000, "100:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    timer->ResetTimer();
    // A reset also stops the timer, so each case after it needs a start.
    timer->StartTimer();
    Run(c.seconds);
    EXPECT_EQ(timerText->text(), c.text);
    timer->StopTimer();
    EXPECT_EQ(resultText->text(), c.text);
  }
}

TEST_F(StopwatchTest, EventsFireInAscendingTimeAndSeveralInOneFrame) {
  AddEvent(0.3f);
  AddEvent(0.1f);
  AddEvent(0.5f);
  AddEvent(0.2f);
  AddEvent(0.1f);
  Frame(0.25);
  EXPECT_EQ(fired, (std::vector<float>{0.1f, 0.1f, 0.2f}));
  // The time is now exactly 0.5, and the event at 0.5 fires: the bound is inclusive.
  Frame(0.25);
  EXPECT_EQ(fired, (std::vector<float>{0.1f, 0.1f, 0.2f, 0.3f, 0.5f}));
}

TEST_F(StopwatchTest, AnEventAtZeroFiresInTheFirstFrameWhileTimeStandsStill) {
  AddEvent(0.01f);
  AddEvent(0.0f);
  AddEvent(-1.0f);
  // With the scale at 0 the time stays at 0, so the events at -1 and 0 are due and the one at 0.01
  // is not. The second frame shows that due events do not repeat.
  VorlenSDK::Time()->SetScale(0.0f);
  Frame();
  Frame();
  EXPECT_EQ(fired, (std::vector<float>{-1.0f, 0.0f}));
  EXPECT_EQ(timerText->text(), "00:00");
  EXPECT_EQ(timer->GetCurrentTime(), 0.0f);
}

TEST_F(StopwatchTest, EventsFireOnceUntilTheTimerIsReset) {
  AddEvent(1.0f);
  Run(1.5);
  timer->StopTimer();
  Run(1);
  timer->StartTimer();
  // The time reaches 2.5 here, past the event again, but stopping and starting does not re-arm it.
  Run(1);
  EXPECT_EQ(fired.size(), 1u);

  timer->ResetTimer();
  EXPECT_EQ(timerText->text(), "00:00");
  EXPECT_EQ(resultText->text(), "00:00");
  Run(2);  // reset also stops
  EXPECT_EQ(fired.size(), 1u);
  timer->StartTimer();
  // Counted from zero again: 0.75 is short of the event at 1, and 0.75 + 0.5 = 1.25 is past it.
  Run(0.75);
  EXPECT_EQ(fired.size(), 1u);
  Run(0.5);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(StopwatchTest, StoppedItStandsStillAndGoesOnFromTheStoppedTime) {
  Run(10);
  timer->StopTimer();
  EXPECT_EQ(resultText->text(), "00:10");
  Run(5);
  EXPECT_EQ(timer->GetCurrentTime(), 10.0f);
  EXPECT_EQ(timerText->text(), "00:10");

  timer->StartTimer();
  Run(50);
  EXPECT_EQ(timer->GetCurrentTime(), 60.0f);
  EXPECT_EQ(timerText->text(), "01:00");
  // Starting again leaves the result of the last stop in place.
  EXPECT_EQ(resultText->text(), "00:10");
}

// The level designer's bindings: the event list and its operations come from scene data.
TEST_F(StopwatchTest, SceneBoundEventsRunTheirOperations) {
  // The events are listed out of time order, two share the same second and one has no operations.
  // The last one stops the very timer that is firing it.
  auto objects = Load(R"({"objects": [
      {"id": 1, "name": "Wave 1", "active": false},
      {"id": 2, "name": "Wave 2", "active": false},
      {"id": 3, "name": "Boss", "active": false},
      {"id": 4, "name": "Timer text", "components": [{"id": 5, "type": "Text"}]},
      {"id": 6, "name": "Level timer", "components": [{"id": 7, "type": "Stopwatch", "fields": {
          "timerText": {"ref": 5}, "timerTextResult": {"ref": 5},
          "timeEvents": [
            {"timeInSeconds": 2, "onTimeReached": [{"target": 3, "operation": "SetActive", "arg": true}]},
            {"timeInSeconds": 0, "onTimeReached": [{"target": 1, "operation": "SetActive", "arg": true}]},
            {"timeInSeconds": 1, "onTimeReached": []},
            {"timeInSeconds": 2, "onTimeReached": [{"target": 2, "operation": "SetActive", "arg": true},
                                                   {"target": 7, "operation": "StopTimer"}]}]}}]}]})");
  Frame(0.25);
  EXPECT_TRUE(objects["Wave 1"]->activeSelf());
  EXPECT_FALSE(objects["Wave 2"]->activeSelf());
  // 0.25 + 1.75 = 2, so both events at 2 fire in the same frame, and the stop in one of them does
  // not keep the other from running.
  Run(1.75);
  EXPECT_TRUE(objects["Wave 2"]->activeSelf());
  EXPECT_TRUE(objects["Boss"]->activeSelf());
  Run(1);
  // The extra second adds nothing, since the timer stopped itself at 2.
  EXPECT_EQ(objects["Level timer"]->GetComponent<Stopwatch>()->GetCurrentTime(), 2.0f);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
