// The look area: the tracked pointer's movement per frame, y negated, with its information line.
#include "_Scripts/PlayerControls/TouchField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerControlsFixture.h"
#include "engine/ui/RectTransform.h"

namespace playertest {
namespace {

using engine::Vector2;

// Feeds simulated mouse and touch positions to a TouchField and checks the swipe it reports and
// the lines it logs. A test places the pointer, runs a frame so the field has a starting position,
// presses with OnPointerDown, moves the pointer and runs another frame before reading. The order
// matters because movement is the difference between two frames, so a read without the second
// Frame would not yet show the move. Log lines come from the fixture's console, which is shared by
// the whole test.
class TouchFieldTest : public PlayerControlsFixture {
 protected:
  game::TouchField& Field() {
    engine::GameObject& object = engine::GameObject::Create("Touch field");
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<game::TouchField>();
  }
  std::vector<std::string> Lines() const { return console.Of(engine::LogType::Log); }
};

TEST_F(TouchFieldTest, MouseMovedUpTenPixelsGivesANegativeSwipeAndOneLinePerRead) {
  game::TouchField& field = Field();
  world.input().SetMousePosition({100, 100});
  Frame();
  EXPECT_EQ(field.GetSwipeDirection(), Vector2::zero());  // not pressed
  auto press = Pointer({100, 100});
  field.OnPointerDown(press);
  world.input().SetMousePosition({100, 110});
  Frame();
  // Earlier reads and frames may have logged too, so only lines past this count are compared.
  const std::size_t before = Lines().size();
  EXPECT_EQ(field.GetSwipeDirection(), Vector2(0, -10));
  // Reading does not use the movement up: y went from 100 to 110, and both reads in this frame
  // give -10.
  EXPECT_EQ(field.GetSwipeDirection(), Vector2(0, -10));
  const std::vector<std::string> all = Lines();
  const std::vector<std::string> lines(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EXPECT_EQ(lines, std::vector<std::string>(2, "TouchField GetSwipeDirection: (0.00, -10.00), isPressed: True"));

  Frame();  // held still
  EXPECT_EQ(field.GetSwipeDirection(), Vector2::zero());
  field.OnPointerUp(press);
  // A jump of 200 by 190 pixels after release must not count as a swipe.
  world.input().SetMousePosition({300, 300});
  Frame();
  EXPECT_EQ(field.GetSwipeDirection(), Vector2::zero());
}

TEST_F(TouchFieldTest, ATenthOfAPixelMovesButLogsNothing) {
  game::TouchField& field = Field();
  world.input().SetMousePosition({100, 100});
  Frame();
  auto press = Pointer({100, 100});
  field.OnPointerDown(press);
  world.input().SetMousePosition({100.1f, 100});
  Frame();
  const std::size_t before = Lines().size();
  // Compared with a tolerance because 100.1f - 100 is not exactly 0.1f in floating point.
  EXPECT_NEAR(field.GetSwipeDirection().x, 0.1f, 1e-4f);
  EXPECT_EQ(Lines().size(), before);
}

TEST_F(TouchFieldTest, OnAMobilePlatformItFollowsThePressingTouch) {
  SetMobile(true);
  game::TouchField& field = Field();
  world.input().BeginTouch(3, {500, 500});
  world.input().BeginTouch(7, {200, 200});
  Frame();
  auto press = Pointer({200, 200});
  field.OnPointerDown(press);
  // Touch 3 and the mouse are decoys: both move far, but the press was made where touch 7 began,
  // so only its ten pixels upward may appear.
  world.input().MoveTouch(3, {600, 600});
  world.input().MoveTouch(7, {200, 210});
  world.input().SetMousePosition({0, 0});
  Frame();
  EXPECT_EQ(field.GetSwipeDirection(), Vector2(0, -10));
}

}  // namespace
}  // namespace playertest
