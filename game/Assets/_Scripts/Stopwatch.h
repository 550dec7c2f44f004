#pragma once
// The run timer: counts scaled seconds from the scene's start, shows them as minutes and seconds,
// and fires the timed events the level designer binds (waves, level changes) once each.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class Stopwatch : public engine::Behaviour {
 public:
  struct TimeEvent {
    float timeInSeconds = 0.0f;
    engine::SceneEvent<> onTimeReached;
    bool wasTriggered = false;

    static void Fields(engine::FieldList<TimeEvent>& list);
  };

  static void Describe(engine::TypeBuilder<Stopwatch>& type);

  void Start() override;
  void Update() override;

  // Runs again from the elapsed time it holds.
  void StartTimer();
  // Stops and shows the stopped time on the result display.
  void StopTimer();
  // Back to zero, stopped, every event due again.
  void ResetTimer();
  float GetCurrentTime() const { return elapsedTime; }

  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> timerTextResult;
  std::vector<TimeEvent> timeEvents;

 private:
  std::string TimeText() const;
  void FireDueEvents();

  float elapsedTime = 0.0f;
  bool isRunning = false;
};

}  // namespace game
