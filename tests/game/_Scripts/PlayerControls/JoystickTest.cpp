// The movement stick: input inside the unit disc, the handle's travel, one zero input per
// release, and the fade after a release.
#include "_Scripts/PlayerControls/Joystick.h"

#include <gtest/gtest.h>

#include <vector>

#include "PlayerControlsFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace playertest {
namespace {

using engine::Vector2;
using game::Joystick;

// Calls the stick's pointer handlers directly with screen points and reads the inputs sent through
// OnJoystickDragged, the handle's position and the opacity of the two images. Stick builds the
// objects and records each sent input in order, so a test can count the events as well as compare
// their values. A gesture runs press, drag, release: the press sends nothing, the drag sends one
// input and the release sends a single zero. The fade moves on with frames, so the opacity tests
// run frames after the release.
class JoystickTest : public PlayerControlsFixture {
 protected:
  // A background of the given size centred on the screen (400, 300), with its handle.
  Joystick& Stick(Vector2 size, bool fading = true) {
    engine::GameObject& stick = engine::GameObject::Create("Stick");
    stick.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    engine::GameObject& knob = engine::GameObject::Create("Knob");
    knob.transform().SetParent(&stick.transform(), false);
    knob.AddComponent<engine::RectTransform>().SetSizeDelta({20, 20});
    background = &stick.AddComponent<engine::Image>();
    handle = &knob.AddComponent<engine::Image>();
    Joystick& joystick = AddConfigured<Joystick>(stick, [&](Joystick& j) {
      j.joystick = background;
      j.handle = handle;
      j.fadingJoystick = fading;
    });
    joystick.OnJoystickDragged.AddListener([this](Vector2 input) { sent.push_back(input); });
    return joystick;
  }

  // Relative to the middle of the background, so zero means the handle is at rest.
  Vector2 HandleAt() const { return handle->rectTransform().anchoredPosition(); }
  float Alpha() const { return background->color().a; }

  engine::Image* background = nullptr;
  engine::Image* handle = nullptr;
  std::vector<Vector2> sent;
};

// The pointer is a point on the screen, while handle is the expected offset from the stick's
// centre at (400, 300).
struct DragCase {
  const char* name;
  Vector2 size;
  Vector2 pointer;  // screen point
  Vector2 input;
  Vector2 handle;
};

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDragTest, InputAndHandle) {
  const DragCase& c = GetParam();
  Joystick& joystick = Stick(c.size);
  auto press = Pointer(c.pointer);
  joystick.OnPointerDown(press);
  // A press away from the centre neither sends an input nor moves the handle; that is left to the
  // drag.
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(HandleAt(), Vector2::zero());

  // The same event again, with the pointer where it was pressed. The input therefore comes from
  // the pointer's place relative to the stick, not from the distance travelled since the press.
  joystick.OnDrag(press);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NEAR(sent[0].x, c.input.x, 1e-5f);
  EXPECT_NEAR(sent[0].y, c.input.y, 1e-5f);
  // The small allowance is for rounding when a far pointer is scaled back to length 1.
  EXPECT_LE(sent[0].magnitude(), 1.0f + 1e-6f);
  EXPECT_NEAR(HandleAt().x, c.handle.x, 1e-3f);
  EXPECT_NEAR(HandleAt().y, c.handle.y, 1e-3f);

  joystick.OnPointerUp(press);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Vector2::zero());
  EXPECT_EQ(HandleAt(), Vector2::zero());
  EXPECT_EQ(joystick.InputV(), Vector2::zero());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(DragCase{"HalfwayRight", {200, 200}, {450, 300}, {0.5f, 0}, {50, 0}},
                      DragCase{"EdgeIsExactlyOne", {200, 200}, {400, 200}, {0, -1}, {0, -100}},
                      DragCase{"FarOutsideIsNormalised", {200, 200}, {1400, 1300}, {0.70710677f, 0.70710677f},
                                {70.710677f, 70.710677f}},
                      // A wide stick: the top edge gives y = 1, but the width scales the travel.
                      DragCase{"WideTopEdge", {200, 100}, {400, 350}, {0, 1}, {0, 100}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

class JoystickFadeTest : public JoystickTest, public ::testing::WithParamInterface<double> {};

TEST_P(JoystickFadeTest, PassesTheThresholdAfterAboutOnePointSevenSeconds) {
  const double frame = GetParam();
  Joystick& joystick = Stick({200, 200});
  // Remembered before the stick is moved, for the comparison after the fade.
  const Vector2 start = background->rectTransform().localPosition();
  EXPECT_EQ(Alpha(), 0.0f);  // invisible before the first touch
  auto press = Pointer({400, 300});
  joystick.OnPointerDown(press);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(handle->color().a, 1.0f);
  Frame(frame);
  EXPECT_EQ(Alpha(), 1.0f);  // held: no fade

  background->rectTransform().SetLocalPosition({30, 40});  // moved while held
  joystick.OnPointerUp(press);
  double elapsed = 0.0;
  float previous = Alpha();
  // The limit of 5 seconds ends the loop even if the opacity never falls to 0.01.
  while (Alpha() > 0.01f && elapsed < 5.0) {
    Frame(frame);
    elapsed += frame;
    EXPECT_LT(Alpha(), previous);
    previous = Alpha();
  }
  // The same 1.7 seconds are expected at each frame rate, so the fade step has to follow the
  // frame's length.
  EXPECT_NEAR(elapsed, 1.7, 0.1);
  // Handle and background must fade together, down to the same value.
  EXPECT_EQ(handle->color().a, Alpha());

  // Faded: the opacity stays, and the background goes back to where it was at creation.
  Frame(frame);
  // The opacity rests at the first value at or below 0.01 and is not set to 0 afterwards.
  EXPECT_EQ(Alpha(), previous);
  EXPECT_EQ(background->rectTransform().localPosition(), start);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, JoystickFadeTest, ::testing::Values(1.0 / 30, 1.0 / 60, 1.0 / 144));

TEST_F(JoystickTest, FadeStandsStillAtTimeScaleZero) {
  Joystick& joystick = Stick({200, 200});
  auto press = Pointer({400, 300});
  joystick.OnPointerDown(press);
  joystick.OnPointerUp(press);
  Frames(10);
  const float alpha = Alpha();
  // Makes sure the fade is under way; a stick still fully opaque would make the comparison below
  // meaningless.
  ASSERT_LT(alpha, 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(50);
  EXPECT_EQ(Alpha(), alpha);
  engine::Time::SetTimeScale(1.0f);
  // One frame at normal speed shows that the fade was only held and goes on from where it stood.
  Frame();
  EXPECT_LT(Alpha(), alpha);
}

TEST_F(JoystickTest, WithoutFadingTheStickStaysOpaque) {
  Joystick& joystick = Stick({200, 200}, false);
  // Opaque before any touch, whereas a fading stick begins invisible.
  EXPECT_EQ(Alpha(), 1.0f);
  auto press = Pointer({400, 300});
  joystick.OnPointerDown(press);
  joystick.OnPointerUp(press);
  // Two seconds, longer than the 1.7 a complete fade takes.
  Frames(100);
  EXPECT_EQ(Alpha(), 1.0f);

  // The switch sets the opacity at once, with no frame in between: 0 when fading is turned on and
  // 1 when it is turned off.
  joystick.SetFadingJoystickState(true);
  EXPECT_EQ(Alpha(), 0.0f);
  joystick.SetFadingJoystickState(false);
  EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace playertest
