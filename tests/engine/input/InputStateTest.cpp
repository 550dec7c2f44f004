/*
 * Feeds raw events into an InputState, begins a frame and checks what the state then reports.
 * Setters collect changes and BeginFrame publishes them, so readings stay fixed between two
 * frames. Buttons, key axes and touches are tested from tables whose entries list the input and
 * the expected result, while mouse movement, scrolling and errors have tests of their own. Tables
 * that span several frames keep one InputState per case, because each frame depends on the one
 * before.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// ---- Buttons: keys and mouse buttons share one notion of held, went down and went up. ----

struct Seen {
  bool held, down, up;
  // Lets one EXPECT_EQ compare all three flags together.
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument lookup and prints the flags by name instead of as raw bytes.
void PrintTo(const Seen& s, std::ostream* os) { *os << "held " << s.held << " down " << s.down << " up " << s.up; }

struct Frame {
  // Applied in order, so {true, false} is a press followed by a release before the same frame.
  std::vector<bool> injected;  // presses (true) and releases (false) before the frame starts
  Seen seen;
};

struct ButtonCase {
  std::string name;
  std::vector<Frame> frames;
};

// Edges count changes since the last frame, while held is the final state. A tap between frames
// reads as not held but both down and up. Release and press again while held reads true for all
// three. A press of a button already down, or a release of one already up, changes nothing and
// makes no edge.
const ButtonCase kButtonCases[] = {
    {"press, hold, release",
     {{{true}, {true, true, false}},
      {{}, {true, false, false}},
      {{false}, {false, false, true}},
      {{}, {false, false, false}}}},
    {"press and release between two frames reports both once",
     {{{true, false}, {false, true, true}}, {{}, {false, false, false}}}},
    {"release and press again between two frames while held",
     {{{true}, {true, true, false}}, {{false, true}, {true, true, true}}, {{}, {true, false, false}}}},
    {"repeats while held are no new press", {{{true}, {true, true, false}}, {{true, true}, {true, false, false}}}},
    {"release of a button never pressed", {{{false}, {false, false, false}}}},
};

struct ButtonKind {
  std::string name;
  // The two functions hide which calls are used, so the same cases run against keys and mouse
  // buttons.
  std::function<void(InputState&, bool)> set;
  std::function<Seen(const InputState&)> read;
};

const ButtonKind kButtonKinds[] = {
    {"Key", [](InputState& in, bool down) { in.SetKey(KeyCode::Space, down); },
     [](const InputState& in) {
       return Seen{in.GetKey(KeyCode::Space), in.GetKeyDown(KeyCode::Space), in.GetKeyUp(KeyCode::Space)};
     }},
    {"MouseButton", [](InputState& in, bool down) { in.SetMouseButton(1, down); },
     [](const InputState& in) { return Seen{in.GetMouseButton(1), in.GetMouseButtonDown(1), in.GetMouseButtonUp(1)}; }},
};

// Without this a failing parameter would be printed as the bytes of its std::function members.
void PrintTo(const ButtonKind& kind, std::ostream* os) { *os << kind.name; }

class ButtonEdges : public testing::TestWithParam<ButtonKind> {};

TEST_P(ButtonEdges, LastExactlyOneFrame) {
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps a button left held by one case from leaking into the next.
    InputState input;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      // Everything is injected before BeginFrame, as events arriving between two frames would be.
      for (bool down : c.frames[i].injected) GetParam().set(input, down);
      input.BeginFrame();
      EXPECT_EQ(GetParam().read(input), c.frames[i].seen);
    }
  }
}

// The kind's name becomes part of the test name, so it must consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonEdges, testing::ValuesIn(kButtonKinds),
                         [](const testing::TestParamInfo<ButtonKind>& info) { return info.param.name; });

TEST(InputStateTest, StateChangesOnlyWhenAFrameBegins) {
  InputState input;
  input.SetKey(KeyCode::W, true);
  input.SetMousePosition({30, 40});
  // The key and the position are already set, but must not be visible in the middle of a frame.
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  EXPECT_EQ(input.mousePosition(), Vector2(0, 0));
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(KeyCode::W));
  EXPECT_EQ(input.mousePosition(), Vector2(30, 40));
}

TEST(InputStateTest, KeysAreIndependent) {
  InputState input;
  input.SetKey(KeyCode::LeftShift, true);
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
  // Left and right modifiers are separate keys, so holding one must not report the other.
  EXPECT_FALSE(input.GetKey(KeyCode::RightShift));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::DownArrow));
}

TEST(InputStateTest, MouseButtonsBeyondTheThreeAreErrors) {
  InputState input;
  // Valid buttons are 0 to 2. Reading checks the index as well as writing, and negative values are
  // refused too.
  EXPECT_THROW(input.SetMouseButton(3, true), std::invalid_argument);
  EXPECT_THROW(input.GetMouseButton(-1), std::invalid_argument);
  EXPECT_THROW(input.GetMouseButtonDown(3), std::invalid_argument);
}

// ---- Axes ----

struct AxisCase {
  std::vector<KeyCode> held;
  float horizontal, vertical;
};

// Letters and arrows drive the same axes. Opposite keys cancel even across the two sets, as
// LeftArrow with D gives 0, and two keys for one direction still give 1 and not 2. Diagonals are
// not shortened: W with A gives -1 and 1.
const AxisCase kAxisCases[] = {
    {{}, 0, 0},
    {{KeyCode::D}, 1, 0},
    {{KeyCode::A}, -1, 0},
    {{KeyCode::RightArrow}, 1, 0},
    {{KeyCode::LeftArrow}, -1, 0},
    {{KeyCode::A, KeyCode::D}, 0, 0},
    {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
    {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},
    {{KeyCode::W}, 0, 1},
    {{KeyCode::UpArrow}, 0, 1},
    {{KeyCode::S, KeyCode::DownArrow}, 0, -1},
    {{KeyCode::W, KeyCode::DownArrow}, 0, 0},
    {{KeyCode::W, KeyCode::A}, -1, 1},
};

TEST(InputStateTest, KeyAxesFollowHeldKeys) {
  for (std::size_t i = 0; i < std::size(kAxisCases); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const AxisCase& c = kAxisCases[i];
    InputState input;
    for (KeyCode key : c.held) input.SetKey(key, true);
    input.BeginFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
    // The smoothed name gives the full value in the first frame, just like the raw one. Exact
    // comparison works because 0, 1 and -1 are exact floats.
    EXPECT_EQ(input.GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(input.GetAxis("Vertical"), c.vertical);
  }
}

TEST(InputStateTest, MouseAxesAreThisFramesMovementScaled) {
  InputState input;
  input.AddMouseDelta({10, -5});
  input.AddMouseDelta({20, 0});
  input.BeginFrame();
  // The deltas add up to (30,-5) and are scaled by 0.1, giving 3 and -0.5. The scale has no exact
  // float form, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse Y"), -0.5f);
  // A frame without movement reads zero, so the sum must be cleared and not carried over.
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input.GetAxis("Mouse Y"), 0.0f);
}

TEST(InputStateTest, MouseMovementLeavesThePositionAlone) {
  InputState input;
  input.SetMousePosition({100, 50});
  input.BeginFrame();
  // Deltas feed the mouse axes and the position has its own setter, so neither may alter the
  // other.
  input.AddMouseDelta({7, 7});
  input.BeginFrame();
  EXPECT_EQ(input.mousePosition(), Vector2(100, 50));
}

TEST(InputStateTest, ScrollAddsUpForOneFrame) {
  InputState input;
  input.AddScroll({0, 1});
  input.AddScroll({0, 2});
  // The two scrolls of 1 and 2 arrive before the same frame and are reported as one sum of 3.
  input.BeginFrame();
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 3));
  input.BeginFrame();
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 0));
}

TEST(InputStateTest, UnknownAxisIsAnErrorNamingIt) {
  InputState input;
  // Names are matched by case, so the lower-case spelling is as unknown as a name that does not
  // exist.
  for (const char* name : {"Jump", "horizontal", "Mouse ScrollWheel", ""}) {
    SCOPED_TRACE(name);
    // Caught by hand because the message is inspected as well; the failure after the call covers
    // the case of no throw.
    try {
      input.GetAxis(name);
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find("\"" + std::string(name) + "\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(input.GetAxisRaw(name), std::invalid_argument);
  }
}

// ---- Touches ----

struct TouchStep {
  // Runs before the step's frame begins. The expected list is the complete set of touches in that
  // frame, so an empty one means none are left.
  std::function<void(InputState&)> inject;
  std::vector<Touch> expected;
};

struct TouchCase {
  std::string name;
  std::vector<TouchStep> steps;
};

// Takes the phase ahead of the position, unlike Touch itself, so that the delta can be left out
// when the finger has not moved.
Touch T(int id, TouchPhase phase, Vector2 position, Vector2 delta = {}) { return {id, position, delta, phase}; }

// A touch shows one phase per frame, and its delta is measured from the position in the frame
// before: (10,10) to (15,12) gives (5,2). An ended touch is listed for one more frame and then
// disappears. Fingers keep the order in which they began.
const TouchCase kTouchCases[] = {
    {"one finger through its life",
     {{[](InputState& in) { in.BeginTouch(1, {10, 10}); }, {T(1, TouchPhase::Began, {10, 10})}},
      {[](InputState& in) { in.MoveTouch(1, {15, 12}); }, {T(1, TouchPhase::Moved, {15, 12}, {5, 2})}},
      {[](InputState&) {}, {T(1, TouchPhase::Stationary, {15, 12})}},
      {[](InputState& in) {
         // Moving and ending before one frame reports Ended, but the last step is kept in the
         // delta: 16 - 15 = 1.
         in.MoveTouch(1, {16, 12});
         in.EndTouch(1);
       },
       {T(1, TouchPhase::Ended, {16, 12}, {1, 0})}},
      {[](InputState&) {}, {}}}},
    {"a tap between two frames begins, then ends in the next frame",
     {{[](InputState& in) {
         // Began and Ended cannot share a frame for one touch, so the end waits for the next frame
         // and a tap is never lost.
         in.BeginTouch(4, {1, 2});
         in.EndTouch(4);
       },
       {T(4, TouchPhase::Began, {1, 2})}},
      {[](InputState&) {}, {T(4, TouchPhase::Ended, {1, 2})}},
      {[](InputState&) {}, {}}}},
    {"two fingers",
     {{[](InputState& in) {
         in.BeginTouch(1, {0, 0});
         in.BeginTouch(2, {50, 50});
       },
       {T(1, TouchPhase::Began, {0, 0}), T(2, TouchPhase::Began, {50, 50})}},
      {[](InputState& in) { in.MoveTouch(2, {60, 50}); },
       {T(1, TouchPhase::Stationary, {0, 0}), T(2, TouchPhase::Moved, {60, 50}, {10, 0})}},
      {[](InputState& in) { in.EndTouch(1); },
       {T(1, TouchPhase::Ended, {0, 0}), T(2, TouchPhase::Stationary, {60, 50})}},
      {[](InputState&) {}, {T(2, TouchPhase::Stationary, {60, 50})}},
      {[](InputState& in) { in.EndTouch(2); }, {T(2, TouchPhase::Ended, {60, 50})}},
      {[](InputState&) {}, {}}}},
    {"a finger id reused at once is a new touch",
     {{[](InputState& in) { in.BeginTouch(0, {5, 5}); }, {T(0, TouchPhase::Began, {5, 5})}},
      {[](InputState& in) {
         // The old touch has been seen as begun, so its end is listed at once, ahead of the new
         // touch with the same id. The new one starts with no delta.
         in.EndTouch(0);
         in.BeginTouch(0, {90, 90});
       },
       {T(0, TouchPhase::Ended, {5, 5}), T(0, TouchPhase::Began, {90, 90})}},
      {[](InputState&) {}, {T(0, TouchPhase::Stationary, {90, 90})}}}},
    {"a second begin of a finger still down ends the first",
     {{[](InputState& in) { in.BeginTouch(3, {5, 5}); }, {T(3, TouchPhase::Began, {5, 5})}},
      {[](InputState& in) { in.BeginTouch(3, {7, 7}); },
       {T(3, TouchPhase::Ended, {5, 5}), T(3, TouchPhase::Began, {7, 7})}}}},
    {"fingers that are not down are ignored",
     {{[](InputState& in) {
         // Neither call follows a begin for this id, so no touch may appear and nothing is thrown.
         in.MoveTouch(9, {1, 1});
         in.EndTouch(9);
       },
       {}}}},
};

void ExpectTouches(const InputState& input, const std::vector<Touch>& expected) {
  // The sizes are asserted first, because the loop indexes the expected list by the actual count.
  // A failed assertion leaves this helper, not the calling test.
  ASSERT_EQ(input.touchCount(), static_cast<int>(expected.size()));
  ASSERT_EQ(input.touches().size(), expected.size());
  for (int i = 0; i < input.touchCount(); ++i) {
    SCOPED_TRACE("touch " + std::to_string(i));
    const Touch& actual = input.GetTouch(i);
    EXPECT_EQ(actual.fingerId, expected[i].fingerId);
    EXPECT_EQ(actual.phase, expected[i].phase);
    EXPECT_EQ(actual.position, expected[i].position);
    EXPECT_EQ(actual.deltaPosition, expected[i].deltaPosition);
    // Compares addresses: GetTouch must refer to the element in the list and not to a copy.
    EXPECT_EQ(&input.touches()[static_cast<std::size_t>(i)], &actual);
  }
}

TEST(InputStateTest, TouchesFollowTheirPhases) {
  for (const TouchCase& c : kTouchCases) {
    SCOPED_TRACE(c.name);
    InputState input;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      // One step is one frame, and the state carries over to the next step, since phases and
      // deltas depend on the previous frame.
      c.steps[i].inject(input);
      input.BeginFrame();
      ExpectTouches(input, c.steps[i].expected);
    }
  }
}

TEST(InputStateTest, TouchIndexOutOfRangeIsAnError) {
  InputState input;
  // With a single touch, 0 is the one valid index, so 1 and -1 test both sides of the range.
  input.BeginTouch(1, {0, 0});
  input.BeginFrame();
  EXPECT_NO_THROW(input.GetTouch(0));
  EXPECT_THROW(input.GetTouch(1), std::out_of_range);
  EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
