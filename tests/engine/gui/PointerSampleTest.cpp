/*
 * Checks how raw input becomes pointer samples, and how a sample becomes an ordered set of steps
 * for one frame. PointerSamplesFrom picks the mouse or the touching fingers, and PointerSteps::Of
 * combines a sample with whether the pointer was held before. The order matters because a press
 * and a release can both fall within one frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gui/PointerSample.h"
#include "engine/input/InputState.h"

using ::testing::ElementsAre;
using ::testing::Field;
using engine::PointerSample;
using engine::PointerSteps;

namespace {

struct StepsCase {
  const char* name;
  // Comes from whoever consumed the earlier frames; the three flags after it describe the current
  // frame alone.
  bool wasHeld;
  bool down;
  bool wentDown;
  bool wentUp;
  PointerSteps expected;
};

class PointerStepsTest : public ::testing::TestWithParam<StepsCase> {};

}  // namespace

TEST_P(PointerStepsTest, OrderOfEventsWithinAFrame) {
  const StepsCase& c = GetParam();
  // The id and position are placeholders, since the expected steps depend on the button flags and
  // the earlier hold.
  const PointerSample sample{.pointerId = 0, .position = {}, .down = c.down, .wentDown = c.wentDown, .wentUp = c.wentUp};
  const PointerSteps steps = PointerSteps::Of(sample, c.wasHeld);
  EXPECT_EQ(steps.releaseFirst, c.expected.releaseFirst);
  EXPECT_EQ(steps.press, c.expected.press);
  EXPECT_EQ(steps.heldAfterPress, c.expected.heldAfterPress);
  EXPECT_EQ(steps.releaseLast, c.expected.releaseLast);
}

// When both edges occur, the final state tells their order. Ending up means press then release, as
// in the tap; ending down after a hold means release then press. A pointer that was held but is
// now up gets its release even without an edge, so no press stays stuck. One that is down with
// neither an edge nor an earlier hold yields no step at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerStepsTest,
    ::testing::Values(
        //                   held  down   went↓  went↑   first  press  held   last
        StepsCase{"Hover", false, false, false, false, {false, false, false, false}},
        StepsCase{"Press", false, true, true, false, {false, true, true, false}},
        StepsCase{"Hold", true, true, false, false, {false, false, true, false}},
        StepsCase{"Release", true, false, false, true, {false, false, true, true}},
        StepsCase{"TapWithinAFrame", false, false, true, true, {false, true, true, true}},
        StepsCase{"ReleasedAndPressedAgain", true, true, true, true, {true, true, true, false}},
        StepsCase{"ReleaseMissedUnseen", true, false, false, false, {false, false, true, true}},
        StepsCase{"HeldSinceBeforeWeLooked", false, true, false, false, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointerSamplesFromTest, MouseIsThePointerWhileNoFingerTouches) {
  engine::InputState input;
  input.SetMousePosition({30, 40});
  input.SetMouseButton(0, true);
  // Injected input shows up in the samples once a frame has begun.
  input.BeginFrame();
  EXPECT_THAT(engine::PointerSamplesFrom(input),
              ElementsAre(AllOf(Field(&PointerSample::pointerId, engine::kMousePointerId),
                                Field(&PointerSample::position, engine::Vector2(30, 40)),
                                Field(&PointerSample::down, true), Field(&PointerSample::wentDown, true))));
}

TEST(PointerSamplesFromTest, FingersReplaceTheMouseAndEndWithARelease) {
  engine::InputState input;
  input.SetMouseButton(0, true);  // a mouse emulating the finger must not press twice
  input.BeginTouch(4, {10, 20});
  input.BeginTouch(5, {50, 60});
  input.BeginFrame();
  // ElementsAre demands exactly these samples in this order, so a third one for the held mouse
  // button would fail.
  EXPECT_THAT(engine::PointerSamplesFrom(input),
              ElementsAre(AllOf(Field(&PointerSample::pointerId, 4), Field(&PointerSample::wentDown, true)),
                          AllOf(Field(&PointerSample::pointerId, 5), Field(&PointerSample::down, true))));
  input.EndTouch(4);
  input.BeginFrame();
  // A lifted finger still has a sample in the frame of its release, so its press can be ended. The
  // other finger stays down without a second press.
  EXPECT_THAT(engine::PointerSamplesFrom(input),
              ElementsAre(AllOf(Field(&PointerSample::pointerId, 4), Field(&PointerSample::down, false),
                                Field(&PointerSample::wentUp, true)),
                          AllOf(Field(&PointerSample::pointerId, 5), Field(&PointerSample::down, true),
                                Field(&PointerSample::wentDown, false))));
}
