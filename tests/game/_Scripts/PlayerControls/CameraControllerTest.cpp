// The first-person look: pitch within its limit, the body's turn, the mobile look through the
// touch field, and the head bob.
#include "_Scripts/PlayerControls/CameraController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerControlsFixture.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace playertest {
namespace {

using engine::Quaternion;
using engine::Vector3;
using game::CameraController;

// The tests hang a camera object below a body, feed mouse, touch or keys into the input, run
// frames and read back rotation and height. Pitch shows in the camera's local rotation and yaw in
// the body's, so both objects are needed. The expected numbers rest on a frame of 0.02 s, and
// looking up is a negative pitch. This constant is the local height the head bob swings around and
// returns to.
constexpr float kRestHeight = 1.6f;

class CameraControllerTest : public PlayerControlsFixture {
 protected:
  // Without withBody the camera still hangs below the body and only the reference is left empty,
  // so the error test differs in nothing else.
  CameraController& Camera(bool withBody = true) {
    body = &engine::GameObject::Create("Player");
    engine::GameObject& object = engine::GameObject::Create("First person camera");
    object.transform().SetParent(&body->transform(), false);
    // The sideways offsets are not zero, so a bob that overwrote x or z would be noticed.
    object.transform().SetLocalPosition({0.2f, kRestHeight, 0.1f});
    return AddConfigured<CameraController>(object, [&](CameraController& c) {
      if (withBody) c.playerBody = body;
    });
  }

  // The touch begins and a frame passes before the press reaches the field, so the finger is at
  // rest at (200, 200) and the first movement the camera sees is the test's own. The press is
  // handed over by calling OnPointerDown directly.
  game::TouchField& PressedTouchField() {
    engine::GameObject& object = engine::GameObject::Create("Touch field");
    object.AddComponent<engine::RectTransform>();
    auto& field = object.AddComponent<game::TouchField>();
    world.input().BeginTouch(1, {200, 200});
    Frame();
    auto press = Pointer({200, 200});
    field.OnPointerDown(press);
    return field;
  }

  static float AngleBetween(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }

  engine::GameObject* body = nullptr;
};

struct LookCase {
  const char* name;
  engine::Vector2 mouse;  // pixels in one frame; the axes read a tenth of a unit per pixel
  float pitch;
  float bodyYaw;
};

class CameraLookTest : public CameraControllerTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CameraLookTest, DesktopPitchStaysWithinTheLimit) {
  const LookCase& c = GetParam();
  CameraController& camera = Camera();
  // Lets the camera start up before any mouse movement arrives.
  Frame();
  world.input().AddMouseDelta(c.mouse);
  Frame();
  EXPECT_NEAR(camera.pitch(), c.pitch, 1e-3f);
  // Compares the rotation itself, so that pitch() cannot report one angle while the view shows
  // another. A yaw that ended up on the camera instead of the body would fail here too.
  EXPECT_LT(AngleBetween(camera.transform().localRotation(), Quaternion::Euler(c.pitch, 0, 0)), 0.01f);
  EXPECT_LT(AngleBetween(body->transform().rotation(), Quaternion::Euler(0, c.bodyYaw, 0)), 0.01f);
}

// 50 pixels make 5 axis units, and at 2 degrees per unit that is a turn of 10 degrees. 10000
// pixels would make 2000 degrees and are cut to 90, with the sign telling up from down.
INSTANTIATE_TEST_SUITE_P(Looks, CameraLookTest,
                         ::testing::Values(LookCase{"SmallUpAndRight", {50, 50}, -10, 10},
                                           LookCase{"FarUpStopsLookingStraightUp", {0, 10000}, -90, 0},
                                           LookCase{"FarDownStopsLookingStraightDown", {0, -10000}, 90, 0}),
                         [](const ::testing::TestParamInfo<LookCase>& info) { return info.param.name; });

TEST_F(CameraControllerTest, MobileLookFollowsTheSwipeOnScaledTime) {
  SetMobile(true);
  game::TouchField& field = PressedTouchField();  // first, so its step runs before the camera's
  CameraController& camera = Camera();
  camera.touchField = &field;
  Frame();

  // A finger moving up 10 pixels a frame looks up by sensitivity × 10 × the frame's time.
  world.input().MoveTouch(1, {200, 210});
  Frame();
  // 2 × 10 × 0.02 gives 0.4 degrees upwards. The desktop look has no frame time in its product, so
  // the two cannot share expected values.
  EXPECT_NEAR(camera.pitch(), -2.0f * 10.0f * 0.02f, 1e-4f);
  // The line is matched by its beginning and end, which leaves the printed form of mouseY open.
  const auto lines = console.Of(engine::LogType::Log);
  EXPECT_THAT(lines, ::testing::Contains(
                         ::testing::AllOf(::testing::StartsWith("CameraController rotating: mouseX=0, mouseY="),
                                          ::testing::EndsWith(", playerBody=Player (GameObject)"))));

  // A tenth of a pixel turns the view without a line.
  const std::size_t before = console.Of(engine::LogType::Log).size();
  const float pitch = camera.pitch();
  world.input().MoveTouch(1, {200, 210.05f});
  Frame();
  EXPECT_LT(camera.pitch(), pitch);
  EXPECT_EQ(console.Of(engine::LogType::Log).size(), before);

  engine::Time::SetTimeScale(0.0f);
  const float frozen = camera.pitch();
  world.input().MoveTouch(1, {200, 300});
  Frame();
  // Exact equality is meant: with no scaled time passing, even a swipe of about 90 pixels must add
  // nothing.
  EXPECT_EQ(camera.pitch(), frozen);
}

TEST_F(CameraControllerTest, HeadBobWhileMovingAndBackToRestWhenStanding) {
  CameraController& camera = Camera();
  Frame();
  auto height = [&] { return camera.transform().localPosition().y; };

  world.input().SetKey(engine::KeyCode::W, true);
  for (int frame = 1; frame <= 20; ++frame) {
    Frame();
    // The phase grows by 0.02 × 5 = 0.1 per frame. Frame 1 gives 1.6 + sin(0.1) × 0.1, about 1.61,
    // and frame 20 reaches phase 2, past the peak near 1.57, so the rise and the beginning of the
    // fall are both covered.
    EXPECT_NEAR(height(), kRestHeight + engine::Mathf::Sin(frame * 0.02f * 5.0f) * 0.1f, 1e-4f) << frame;
    EXPECT_EQ(camera.transform().localPosition().x, 0.2f);
    EXPECT_EQ(camera.transform().localPosition().z, 0.1f);
  }

  world.input().SetKey(engine::KeyCode::W, false);
  float previous = height();
  for (int frame = 0; frame < 100; ++frame) {
    Frame();
    // Each standing frame removes a tenth of the remaining offset, so the camera glides back to
    // rest and does not jump.
    EXPECT_NEAR(height() - kRestHeight, (previous - kRestHeight) * 0.9f, 1e-5f);
    previous = height();
  }
  // The offset left by phase 2 is about 0.091. A hundred frames multiply it by 0.9 to the power of
  // 100, about 0.000027, which leaves roughly 0.0000024 and fits the tolerance.
  EXPECT_NEAR(height(), kRestHeight, 1e-5f);

  // Moving again starts the bob from phase 0.
  world.input().SetKey(engine::KeyCode::W, true);
  Frame();
  // The same height as in the very first moving frame. Going on from the old phase would give
  // sin(2.1), about 0.86, in place of sin(0.1), about 0.1.
  EXPECT_NEAR(height(), kRestHeight + engine::Mathf::Sin(0.1f) * 0.1f, 1e-4f);
}

TEST_F(CameraControllerTest, OnMobileTheBodysVelocityTellsWhetherThePlayerMoves) {
  SetMobile(true);
  CameraController& camera = Camera();
  // Gravity would add a falling speed and make a standing player look like a moving one.
  body->AddComponent<engine::Rigidbody>().SetUseGravity(false);
  body->AddComponent<engine::SphereCollider>();
  engine::Text& speedText = engine::GameObject::Create("Speed").AddComponent<engine::Text>();
  auto& controller =
      AddConfigured<game::PlayerController>(*body, [&](game::PlayerController& p) { p.speedText = &speedText; });
  camera.playerController = &controller;
  Frame();
  controller.SetEnabled(false);  // keeps the velocity set here
  auto height = [&] { return camera.transform().localPosition().y; };

  world.input().SetKey(engine::KeyCode::W, true);  // the keys do not count on mobile
  // The limit between standing and moving lies somewhere from 0.05 to 0.2, the two speeds used
  // here. The slower one must leave the height exactly at rest over five frames, even with W held
  // down.
  controller.rb->SetVelocity({0, 0, 0.05f});
  Frames(5);
  EXPECT_EQ(height(), kRestHeight);

  controller.rb->SetVelocity({0, 0, 0.2f});
  Frame();
  EXPECT_NEAR(height(), kRestHeight + engine::Mathf::Sin(0.1f) * 0.1f, 1e-4f);
}

TEST_F(CameraControllerTest, WithoutAPlayerBodyOneErrorAndTheCameraSwitchesOff) {
  CameraController& camera = Camera(false);
  Frames(3);
  // Three frames ran but only one error is listed, since a component that has switched itself off
  // gets no further updates.
  EXPECT_EQ(console.Of(engine::LogType::Error),
            std::vector<std::string>{"Player body reference not set in CameraController!"});
  EXPECT_FALSE(camera.enabled());
}

}  // namespace
}  // namespace playertest
