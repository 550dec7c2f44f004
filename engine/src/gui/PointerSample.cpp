/*
 * Reduces touches or the mouse to one list of pointer samples, and works out which presses and
 * releases a sample implies, given whether the pointer was held before. Touches take precedence:
 * the mouse is read only when there are none.
 */
#include "engine/gui/PointerSample.h"

#include "engine/input/InputState.h"

namespace engine {

std::vector<PointerSample> PointerSamplesFrom(const InputState& input) {
  std::vector<PointerSample> samples;
  if (input.touchCount() > 0) {
    for (const Touch& touch : input.touches()) {
      const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
      samples.push_back({.pointerId = touch.fingerId,
                         .position = touch.position,
                         .down = !ended,
                         .wentDown = touch.phase == TouchPhase::Began,
                         .wentUp = ended});
    }
    return samples;
  }
  samples.push_back({.pointerId = kMousePointerId,
                     .position = input.mousePosition(),
                     .down = input.GetMouseButton(0),
                     .wentDown = input.GetMouseButtonDown(0),
                     .wentUp = input.GetMouseButtonUp(0)});
  return samples;
}

PointerSteps PointerSteps::Of(const PointerSample& sample, bool wasHeld) {
  PointerSteps steps;
  // A new press while the pointer still counts as held means a release came in between, so that
  // release goes first.
  steps.releaseFirst = wasHeld && sample.wentDown;
  steps.press = sample.wentDown;
  steps.heldAfterPress = steps.press || (wasHeld && !steps.releaseFirst);
  // For a click within one frame, wentDown is true and down is false: press, heldAfterPress and
  // releaseLast all become true, so both steps are reported.
  steps.releaseLast = steps.heldAfterPress && !sample.down;
  return steps;
}

}  // namespace engine
