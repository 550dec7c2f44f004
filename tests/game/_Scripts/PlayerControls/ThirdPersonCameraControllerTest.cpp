// The orbit camera: its reading of the authored pitch, the look input, the two follow speeds,
// the push-out when the target comes too close, and the flattened directions.
#include "_Scripts/PlayerControls/ThirdPersonCameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerControlsFixture.h"
#include "_Scripts/PlayerControls/TouchField.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace playertest {
namespace {

using engine::Quaternion;
using engine::Vector3;
using game::ThirdPersonCameraController;

// Places a camera relative to a target at the origin, steps frames and reads where the camera ends
// up and how it is turned. With no look input and no turn, the orbit's goal is (0, 2, -5), so a
// test picks its starting point to be on, near or off that goal. The camera wakes inside Camera(),
// so the platform flag and any touch field must be set up before it.
class ThirdPersonCameraTest : public PlayerControlsFixture {
 protected:
  // The target at the origin; the camera at `at`, turned by `euler`.
  ThirdPersonCameraController& Camera(Vector3 at, Vector3 euler = {},
                                      const std::function<void(ThirdPersonCameraController&)>& setup = {}) {
    target = &engine::GameObject::Create("Player");
    engine::GameObject& object = engine::GameObject::Create("Third person camera");
    object.transform().SetPositionAndRotation(at, Quaternion::Euler(euler));
    return AddConfigured<ThirdPersonCameraController>(object, [&](ThirdPersonCameraController& c) {
      // Set before the camera wakes, and before the test's own setup, which may therefore change
      // it.
      c.target = target;
      if (setup) setup(c);
    });
  }

  engine::GameObject* target = nullptr;
};

// Euler angles come back from a rotation as 0 to 360, so an upward pitch of 10 reads as 350. It
// has to become -10 before it is used as a signed angle.
TEST_F(ThirdPersonCameraTest, AnAuthoredPitchOf350ReadsAsMinus10) {
  ThirdPersonCameraController& camera = Camera({0, 2, -5}, {350, 0, 0});
  Frame();
  EXPECT_NEAR(camera.verticalAngle(), -10.0f, 1e-3f);
  // With no input the angle must stay put, not drift as it is applied frame after frame.
  Frames(5);
  EXPECT_NEAR(camera.verticalAngle(), -10.0f, 1e-3f);
}

struct VerticalCase {
  const char* name;
  bool mobile;
  bool invert;
  float change;  // of the vertical angle for an upward movement
};

class VerticalLookTest : public ThirdPersonCameraTest, public ::testing::WithParamInterface<VerticalCase> {};

// Mouse and finger make the same movement in every row, and the platform decides which one counts.
// The mouse axis of 1 changes the angle by 2 degrees and the swipe of 10 pixels also by 2, with
// opposite signs; inverting flips either one.
TEST_P(VerticalLookTest, UpwardMovement) {
  const VerticalCase& c = GetParam();
  SetMobile(c.mobile);
  engine::GameObject& fieldObject = engine::GameObject::Create("Touch field");
  fieldObject.AddComponent<engine::RectTransform>();
  auto& field = fieldObject.AddComponent<game::TouchField>();
  ThirdPersonCameraController& camera = Camera({0, 2, -5}, {}, [&](ThirdPersonCameraController& cam) {
    cam.invertVertical = c.invert;
    cam.touchField = &field;
  });
  world.input().BeginTouch(1, {200, 200});
  world.input().SetMousePosition({200, 200});
  // Lets the camera start and the touch register at the old position, so the next frame sees a
  // movement of exactly ten pixels.
  Frame();
  auto press = Pointer({200, 200});
  field.OnPointerDown(press);
  // Read after the first frame, so only the movement below counts towards the change.
  const float before = camera.verticalAngle();

  // Ten pixels up: a mouse axis of 1, a swipe of -10.
  world.input().AddMouseDelta({0, 10});
  world.input().MoveTouch(1, {200, 210});
  world.input().SetMousePosition({200, 210});
  Frame();
  EXPECT_NEAR(camera.verticalAngle() - before, c.change, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, VerticalLookTest,
                         ::testing::Values(VerticalCase{"MouseUpLowers", false, false, -2},
                                           VerticalCase{"MouseUpInverted", false, true, 2},
                                           VerticalCase{"FingerUpRaises", true, false, 2},
                                           VerticalCase{"FingerUpInverted", true, true, -2}),
                         [](const ::testing::TestParamInfo<VerticalCase>& info) { return info.param.name; });

// Whether the camera uses the fast follow speed. Between 4.5 and 6.0, both included, it uses the
// slow one.
struct BandCase {
  const char* name;
  float h;  // horizontal distance at start, distance 5
  bool follows;
};

class FollowBandTest : public ThirdPersonCameraTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(FollowBandTest, SpeedBySpanBeforeTheMove) {
  const BandCase& c = GetParam();
  // Speeds far apart: one snaps to the goal at once, the other hardly moves.
  Camera({0, 2, -c.h}, {}, [](ThirdPersonCameraController& cam) {
    cam.followSpeed = 1000.0f;
    cam.smoothFollowSpeed = 0.001f;
  });
  Frame();
  const Vector3 position = engine::GameObject::Find("Third person camera")->transform().position();
  const Vector3 goal{0, 2, -5};
  if (c.follows) {
    // The starts lie at least 0.5 from the goal, so a tolerance of 0.01 clearly separates having
    // arrived from having stayed.
    EXPECT_LT(Vector3::Distance(position, goal), 0.01f);
  } else {
    EXPECT_LT(Vector3::Distance(position, {0, 2, -c.h}), 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Spans, FollowBandTest,
                         ::testing::Values(BandCase{"BelowTheBand", 4.2f, true},
                                           BandCase{"AtTheBandsLowerEdge", 4.5f, false},
                                           BandCase{"InsideTheBand", 5.5f, false},
                                           BandCase{"AtTheBandsUpperEdge", 6.0f, false},
                                           BandCase{"AboveTheBand", 6.5f, true}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST_F(ThirdPersonCameraTest, TooCloseBacksAwayAlongItsOwnLine) {
  // The orbit says behind (0, 0, -5); the camera stands 3 to the right of the target.
  ThirdPersonCameraController& camera = Camera({3, 2, 0}, {0, 0, 0});
  Frame();
  const Vector3 position = camera.transform().position();
  // Moving out along x while z stays 0 shows that it backs straight away from the target; heading
  // for the orbit's goal would have changed z.
  EXPECT_GT(position.x, 3.0f);
  EXPECT_NEAR(position.z, 0.0f, 1e-4f);
  // It looks at the point above the target.
  const Vector3 towards = (Vector3{0, 1, 0} - position).normalized();
  EXPECT_NEAR(Vector3::Distance(camera.transform().forward(), towards), 0.0f, 1e-4f);
}

struct DirectionCase {
  const char* name;
  Vector3 euler;
  Vector3 forward;
  Vector3 right;
};

class CameraDirectionTest : public ThirdPersonCameraTest, public ::testing::WithParamInterface<DirectionCase> {};

// Needs no target and no frame, since both directions are read straight from the camera's
// rotation.
TEST_P(CameraDirectionTest, Flattened) {
  const DirectionCase& c = GetParam();
  engine::GameObject& object = engine::GameObject::Create("Camera");
  object.transform().SetRotation(Quaternion::Euler(c.euler));
  auto& camera = object.AddComponent<ThirdPersonCameraController>();
  EXPECT_NEAR(Vector3::Distance(camera.GetCameraForward(), c.forward), 0.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(camera.GetCameraRight(), c.right), 0.0f, 1e-5f);
}

// At pitch 30 and turn 90 the forward is about (0.87, -0.5, 0); without its height and scaled back
// to length 1 it is (1, 0, 0). Straight down leaves nothing once the height is gone, and the
// answer is then a zero vector, while right is still (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Views, CameraDirectionTest,
    ::testing::Values(DirectionCase{"Level", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
                      DirectionCase{"PitchedAndTurned", {30, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                      DirectionCase{"StraightDown", {90, 0, 0}, {0, 0, 0}, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

TEST_F(ThirdPersonCameraTest, WithoutATargetOneErrorAndTheCameraSwitchesOff) {
  engine::GameObject& object = engine::GameObject::Create("Camera");
  auto& camera = object.AddComponent<ThirdPersonCameraController>();
  // Three frames show that the error comes once: the camera disables itself and is not updated
  // again.
  Frames(3);
  EXPECT_EQ(console.Of(engine::LogType::Error),
            std::vector<std::string>{"Target не установлена для ThirdPersonCameraController!"});
  EXPECT_FALSE(camera.enabled());
}

}  // namespace
}  // namespace playertest
