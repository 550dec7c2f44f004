/*
 * Reads and changes the time state of the current World, whose Frame advances it.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

TimeState& State() { return World::Current().time(); }

}  // namespace

float Time::time() { return static_cast<float>(timeAsDouble()); }
// While fixed steps run, this and deltaTime report the fixed clock, so shared code works in both
// kinds of update.
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::deltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // NaN, infinity, zero and negatives leave the old value; a zero step would keep the fixed-step
  // loop from ending.
  if (std::isfinite(seconds) && seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  // Zero is valid here and freezes scaled time.
  if (std::isfinite(scale) && scale >= 0.0f) State().timeScale = scale;
}
int Time::frameCount() { return State().frameCount; }

}  // namespace engine
