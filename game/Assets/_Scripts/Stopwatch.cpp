/*
 * Adds up frame time while running, writes it to the timer text and invokes the events whose time
 * has come. Start sorts the events, so when several fall due in one frame they fire from earliest
 * to latest. StopTimer and StartTimer pause and resume without touching elapsedTime, while
 * ResetTimer clears it together with the events' flags.
 */
#include "_Scripts/Stopwatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace game {

void Stopwatch::TimeEvent::Fields(engine::FieldList<TimeEvent>& list) {
  list.Add("timeInSeconds", &TimeEvent::timeInSeconds)
      .Add("onTimeReached", &TimeEvent::onTimeReached)
      .Add("wasTriggered", &TimeEvent::wasTriggered);
}

void Stopwatch::Describe(engine::TypeBuilder<Stopwatch>& type) {
  type.Field("timerText", &Stopwatch::timerText)
      .Field("timerTextResult", &Stopwatch::timerTextResult)
      .Field("timeEvents", &Stopwatch::timeEvents)
      .Operation("StartTimer", &Stopwatch::StartTimer)
      .Operation("StopTimer", &Stopwatch::StopTimer)
      .Operation("ResetTimer", &Stopwatch::ResetTimer);
}

void Stopwatch::Start() {
  isRunning = true;
  // Equal times may fire in any order among themselves; only ascending time is promised.
  std::sort(timeEvents.begin(), timeEvents.end(),
            [](const TimeEvent& a, const TimeEvent& b) { return a.timeInSeconds < b.timeInSeconds; });
}

void Stopwatch::Update() {
  if (!isRunning) return;
  elapsedTime += engine::Time::deltaTime();
  timerText->SetText(TimeText());
  FireDueEvents();
}

void Stopwatch::FireDueEvents() {
  // By index: a bound operation may reach back into this timer.
  for (std::size_t i = 0; i < timeEvents.size(); ++i) {
    // Compares with "at or past", not "equal", since a frame rarely lands on the exact time: an
    // event at 60 fires at 60.01.
    if (timeEvents[i].wasTriggered || timeEvents[i].timeInSeconds > elapsedTime) continue;
    timeEvents[i].onTimeReached.Invoke();
    timeEvents[i].wasTriggered = true;
  }
}

void Stopwatch::StartTimer() { isRunning = true; }

void Stopwatch::StopTimer() {
  isRunning = false;
  timerTextResult->SetText(TimeText());
}

void Stopwatch::ResetTimer() {
  elapsedTime = 0.0f;
  isRunning = false;
  // Without this, events that fired in the earlier run would stay silent in the next.
  for (TimeEvent& timeEvent : timeEvents) timeEvent.wasTriggered = false;
  timerText->SetText(TimeText());
  timerTextResult->SetText("00:00");
}

std::string Stopwatch::TimeText() const {
  // Both parts are rounded down: 125.7 s gives 2 and 5, shown as 02:05. Minutes are not folded
  // into hours, so 3725 s reads 62:05.
  const int minutes = static_cast<int>(std::floor(elapsedTime / 60.0f));
  const int seconds = static_cast<int>(std::floor(std::fmod(elapsedTime, 60.0f)));
  return engine::Format("{0:00}:{1:00}", minutes, seconds);
}

}  // namespace game
