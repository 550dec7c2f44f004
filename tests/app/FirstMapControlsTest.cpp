// The player's crouch, jump, view and look on the real first map: by keys on a desktop and by
// the on-screen buttons and fields on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "support/GameScenario.h"

namespace {

using engine::KeyCode;

// Body heights as the y of the transform's local scale, standing and fully crouched.
constexpr float kStandHeight = 2.0f;
constexpr float kCrouchHeight = 0.5f;

// An action: its key on a desktop, its button on a phone.
struct Control {
  KeyCode key;
  const char* button;
};
const Control kCrouch{KeyCode::C, "CrouchButton"};
const Control kJump{KeyCode::Space, "JumpButton"};

// The test parameter: `mobile` goes into the scenario's options and decides how Press acts.
struct Device {
  const char* name;
  bool mobile;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

// Runs the same checks on both devices. The constructor leaves the map loaded, the start offer
// declined and the body at rest, so a test can take its first reading at once.
class FirstMapControls : public ::testing::TestWithParam<Device> {
 protected:
  FirstMapControls() : game({.mobile = GetParam().mobile}) {
    game.Load();
    game.DeclineStartOffer();
    game.RunFor(0.5);  // settle on the ground
  }

  // A key's press edge, or a touch down and up on the button.
  void Press(const Control& control) {
    if (!GetParam().mobile) {
      game.TapKey(control.key);
      return;
    }
    // The centre is looked up at press time, from the button's place on the screen. The step
    // between down and up gives the touch a frame of its own before it is lifted.
    const engine::Vector2 at = game.ScreenCentreOf(game.Object(control.button));
    game.TouchDown(1, at);
    game.Step();
    game.TouchUp(1);
    game.Step();
  }

  // Dereferences the search result unchecked, so the map must be loaded and hold an object tagged
  // Player.
  engine::GameObject& Player() { return *engine::GameObject::FindWithTag("Player"); }

  test_support::GameScenario game;
};

TEST_P(FirstMapControls, CrouchEasesTheBodyDownAndAgainStandsItUp) {
  engine::Transform& body = Player().transform();
  ASSERT_NEAR(body.localScale().y, kStandHeight, 1e-3f);

  Press(kCrouch);
  game.Step();
  const float afterOneStep = body.localScale().y;
  // After one step the height must lie between 1.0 and 1.9. The range is wide because on a phone
  // Press has itself run two steps by now, so the easing is further along there.
  EXPECT_LT(afterOneStep, kStandHeight - 0.1f) << "the height starts easing at once";
  EXPECT_GT(afterOneStep, kCrouchHeight + 0.5f) << "eased, not set";
  game.Step(20);
  EXPECT_NEAR(body.localScale().y, kCrouchHeight, 0.1f);

  // The same control toggles: a second press stands the body up, with no release to wait for.
  Press(kCrouch);
  game.Step(30);
  EXPECT_NEAR(body.localScale().y, kStandHeight, 0.05f);
}

TEST_P(FirstMapControls, JumpLeavesTheGroundAndLandsOnItAgain) {
  engine::Transform& body = Player().transform();
  const float standing = body.position().y;

  Press(kJump);
  // Keeps the peak over 120 frames, 2 seconds at 60 frames a second, so the test need not know in
  // which frame the jump tops out.
  float highest = standing;
  for (int frame = 0; frame < 120; ++frame) {
    game.Step();
    highest = std::max(highest, body.position().y);
  }
  EXPECT_GT(highest, standing + 0.5f) << "the body rose";
  EXPECT_NEAR(body.position().y, standing, 0.05f) << "and stands on the ground again within 2 s";
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstMapControls, ::testing::Values(Device{"Desktop", false}, Device{"Phone", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only keys are used here; the phone's button for the same switch is tested with the first map's
// scenarios.
TEST(FirstMapControlsOnADesktop, VSwitchesToTheThirdPersonViewAndBack) {
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  game.Step();
  EXPECT_TRUE(game.Object("FirstPersonCamera").activeInHierarchy());
  EXPECT_FALSE(game.Object("ThirdPersonCamera").activeInHierarchy());
  // The first press must turn the third-person camera on and the second must turn it off, with the
  // first-person camera in the opposite state both times.
  for (const bool thirdPerson : {true, false}) {
    game.TapKey(KeyCode::V);
    EXPECT_EQ(game.Object("ThirdPersonCamera").activeInHierarchy(), thirdPerson);
    EXPECT_EQ(game.Object("FirstPersonCamera").activeInHierarchy(), !thirdPerson);
  }
}

// Drops the height, so that hills do not count towards the distance covered.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Degrees in (-180, 180].
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

TEST(FirstMapControlsOnAPhone, HoldingTheRunFieldRunsStraightAhead) {
  test_support::GameScenario game({.mobile = true});
  game.Load();
  game.DeclineStartOffer();
  engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  game.RunFor(0.5);
  game.TouchDown(1, game.ScreenCentreOf(game.Object("RunField")));
  game.Step();
  // The start is taken one step after the touch, when the field is already held. 20 units in 2
  // seconds is 10 a second, the distance the Run case expects of W with LeftShift.
  const engine::Vector3 start = player.transform().position();
  game.RunFor(2.0);
  game.TouchUp(1);
  game.Step(2);
  const engine::Vector3 moved = Flat(player.transform().position() - start);
  EXPECT_NEAR(moved.z, 20.0f, 2.0f);
  EXPECT_NEAR(moved.x, 0.0f, 0.2f) << "straight ahead";
  // Read two steps after the release, so the frames in which the run ends do not count as drift.
  const engine::Vector3 stopped = player.transform().position();
  game.RunFor(0.5);
  EXPECT_LT(Flat(player.transform().position() - stopped).magnitude(), 0.01f) << "the release stops the run";
}

TEST(FirstMapControlsOnAPhone, DraggingTheTouchFieldTurnsTheBodyAndPitchesTheCamera) {
  test_support::GameScenario game({.mobile = true});
  game.Load();
  game.DeclineStartOffer();
  game.RunFor(0.5);
  engine::Transform& body = engine::GameObject::FindWithTag("Player")->transform();
  engine::Transform& camera = game.Object("FirstPersonCamera").transform();
  // Yaw is read from the body and pitch from the camera's local angles, because a sideways drag
  // turns the whole player while a vertical one tilts the camera alone.
  const float yaw = Signed(body.eulerAngles().y);
  const float pitch = Signed(camera.localEulerAngles().x);

  const engine::Vector2 field = game.ScreenCentreOf(game.Object("TouchField"));
  game.TouchDown(2, field);
  game.Step();
  game.TouchMove(2, field + engine::Vector2{120.0f, 60.0f});  // right and up
  game.Step(2);
  game.TouchUp(2);
  game.Step();
  EXPECT_GT(Signed(body.eulerAngles().y) - yaw, 1.0f) << "a drag to the right turns the body right";
  // Looking up lowers the x angle, hence the negative bound.
  EXPECT_LT(Signed(camera.localEulerAngles().x) - pitch, -0.5f) << "a drag upwards looks up";

  const float settledYaw = Signed(body.eulerAngles().y);
  game.RunFor(0.5);
  EXPECT_NEAR(Signed(body.eulerAngles().y), settledYaw, 1e-3f) << "no turning without a drag";
}

}  // namespace
