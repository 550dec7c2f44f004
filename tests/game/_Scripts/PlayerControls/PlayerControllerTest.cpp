// The player's movement: speeds by gait and platform, jumping, crouch easing, facing in the
// third-person view, footsteps and the surface they are chosen by, and the view switch.
#include "_Scripts/PlayerControls/PlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayerControlsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/SceneLoader.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "engine/terrain/TerrainLayer.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace playertest {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using game::PlayerController;

// Player() turns this number into the mask 1 << 8, or 256. The scene-data test expects the layer
// name "Ground" to resolve to the same bit, so the two must change together.
constexpr int kGroundLayer = 8;
// Must differ from the ground layer: with the body outside the mask, the ground check cannot take
// the player's own sphere for a floor.
constexpr int kPlayerLayer = 9;

// Builds a controller on a small hand-made scene, drives it through key states or direct calls,
// steps whole frames and reads the result from the rigid body, the animator or the recorded
// sounds. Floor() and Player() are independent, so a test without a floor has an airborne player.
// Player() has to come after SetMobile() and after the objects its setup lambda points to, because
// the controller wakes before Player() returns.
class PlayerControllerTest : public PlayerControlsFixture {
 protected:
  // A 100 x 100 floor whose top lies at y = 0.
  engine::GameObject& Floor(const std::string& tag = "Untagged") {
    engine::GameObject& floor = engine::GameObject::Create("Floor");
    floor.SetLayer(kGroundLayer);
    floor.SetTag(tag);
    // The box is 1 high and centred on its position, so a centre at -0.5 makes it span -1 to 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    return floor;
  }

  // A body without gravity, so horizontal speeds read exactly; at the default height its
  // ground-check sphere reaches 0.1 below y = 0.
  PlayerController& Player(const std::function<void(PlayerController&)>& setup = {}, Vector3 at = {0, 0.8f, 0}) {
    engine::Text& speedText = engine::GameObject::Create("Speed").AddComponent<engine::Text>();
    engine::GameObject& body = engine::GameObject::Create("Player");
    body.SetLayer(kPlayerLayer);
    body.transform().SetPosition(at);
    // The rigid body is in place before the controller wakes; without one the controller only logs
    // an error and never moves.
    body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    // The sphere's lowest point starts at 0.8 - 0.3 = 0.5, clear of the floor, so being grounded
    // in the first frame comes from the ground check and not from contact.
    body.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    return AddConfigured<PlayerController>(body, [&](PlayerController& player) {
      player.speedText = &speedText;
      player.groundMask = 1 << kGroundLayer;
      // Runs last, so a test can replace the text and mask set above, and still before the
      // controller wakes.
      if (setup) setup(player);
    });
  }

  game::RunField& PressedRunField() {
    engine::GameObject& object = engine::GameObject::Create("Run field");
    object.AddComponent<engine::RectTransform>();  // 100 x 100 around the screen's centre
    object.AddComponent<engine::Outline>();
    auto& field = object.AddComponent<game::RunField>();
    // The centre of the 800 x 600 screen, and so the middle of the field. The pointer is never
    // released, which keeps the field on for the rest of the test.
    auto press = Pointer({400, 300});
    field.OnPointerDown(press);
    return field;
  }

  // Drops the height: world z becomes the y of the result.
  static Vector2 Horizontal(Vector3 v) { return {v.x, v.z}; }

  // Frames at which a footstep started since the last call, counted from `firstFrame`.
  std::vector<int> FootstepFrames(int frames, std::vector<std::string>* clips = nullptr) {
    std::vector<int> at;
    // Throws away what was recorded before the call, so that only sounds from the counted frames
    // are reported.
    audio.backend.Take();
    for (int frame = 1; frame <= frames; ++frame) {
      Frame();
      // Emptying the recording after each frame is what ties a sound to the frame it started in.
      for (const auto& entry : audio.backend.Take()) {
        // Footsteps are recognised as one-shot starts; other calls to the back end are skipped.
        if (entry.call != engine::RecordingAudioBackend::Call::Start || !entry.oneShot) continue;
        at.push_back(frame);
        // Filled in step with the returned frames: the clip at index i started at frame i of the
        // result.
        if (clips != nullptr) clips->push_back(entry.clip);
      }
    }
    return at;
  }

  // The name matters most here: the recording reports it, and the tests tell surfaces and players
  // apart by it.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::AudioClip::Create(name, 0.2f);
  }
};

// One row of input and the movement it should cause. The expected velocity is direction times
// speed, in world axes, so direction has length 1.
struct GaitCase {
  const char* name;
  bool mobile;
  bool canRun;
  Vector2 stick;        // mobile
  bool runFieldPressed;  // mobile
  bool shiftHeld;        // desktop, which also holds W
  bool crouching;
  float speed;
  Vector3 direction;
  // Expected value of the animator's "Run" bool. It is true for walking and false for running and
  // crouching, and also false for a stick below the threshold, although the body then moves at 5.
  bool runFlag;
};

class GaitTest : public PlayerControllerTest, public ::testing::WithParamInterface<GaitCase> {};

TEST_P(GaitTest, SpeedDirectionAndRunFlag) {
  const GaitCase& c = GetParam();
  SetMobile(c.mobile);
  engine::Animator& animator = engine::GameObject::Create("Model").AddComponent<engine::Animator>();
  // Pressed before the player exists, so the very first input read already sees the field on.
  game::RunField* runField = c.runFieldPressed ? &PressedRunField() : nullptr;
  PlayerController& player = Player([&](PlayerController& p) {
    p.canRun = c.canRun;
    p.animator = &animator;
    p.runField = runField;
  });
  // Crouching is switched by a direct call before the first frame, so its speed applies from the
  // first input read.
  if (c.crouching) player.ToggleCrouch();
  // Feeds the stick value straight to the handler, with no joystick object. Desktop rows pass a
  // zero stick.
  player.OnJoystickMoved(c.stick);
  if (!c.mobile) {
    world.input().SetKey(KeyCode::W, true);
    world.input().SetKey(KeyCode::LeftShift, c.shiftHeld);
  }
  Frames(2);  // input read in the first frame's step, velocity set in the second frame's physics

  // Height is left out of the comparison, since these rows have no floor and only the horizontal
  // part depends on the gait.
  const Vector3 velocity = player.rb->velocity();
  EXPECT_NEAR(velocity.x, c.direction.x * c.speed, 1e-3f);
  EXPECT_NEAR(velocity.z, c.direction.z * c.speed, 1e-3f);
  EXPECT_EQ(animator.GetBool("Run"), c.runFlag);
}

// The rows pin down which input wins. Crouching with Shift held gives 2.5, not 10. A stick of
// length 0.05 still gives the full 5, so its length does not scale the speed; the flag's threshold
// lies somewhere between 0.05 and 0.2. With the run field on, a stick of (1, 0) is ignored and the
// body runs along z; without canRun the same stick counts again and the body walks along x.
INSTANTIATE_TEST_SUITE_P(
    Gaits, GaitTest,
    ::testing::Values(
        GaitCase{"DesktopWalk", false, true, {}, false, false, false, 5.0f, {0, 0, 1}, true},
        GaitCase{"DesktopRun", false, true, {}, false, true, false, 10.0f, {0, 0, 1}, false},
        GaitCase{"DesktopShiftWithoutCanRun", false, false, {}, false, true, false, 5.0f, {0, 0, 1}, true},
        GaitCase{"DesktopCrouchOutranksRun", false, true, {}, false, true, true, 2.5f, {0, 0, 1}, false},
        GaitCase{"MobileTinyStickMovesAtFullSpeed", true, true, {0, 0.05f}, false, false, false, 5.0f, {0, 0, 1},
                 false},
        GaitCase{"MobileStickPastThreshold", true, true, {0, 0.2f}, false, false, false, 5.0f, {0, 0, 1}, true},
        GaitCase{"MobileRunFieldRunsAheadWhateverTheStick", true, true, {1, 0}, true, false, false, 10.0f, {0, 0, 1},
                 false},
        GaitCase{"MobileRunFieldWithoutCanRun", true, false, {1, 0}, true, false, false, 5.0f, {1, 0, 0}, true}),
    [](const ::testing::TestParamInfo<GaitCase>& info) { return info.param.name; });

TEST_F(PlayerControllerTest, ReleasingInputStopsAtOnceAndAJumpKeepsItsRise) {
  // The jump needs ground under the body, as the jump cases below show.
  Floor();
  PlayerController& player = Player([](PlayerController& p) { p.canJump = true; });
  world.input().SetKey(KeyCode::W, true);
  Frames(2);
  ASSERT_NEAR(player.rb->velocity().z, 5.0f, 1e-3f);
  // The controller's own pull has already given the body some vertical speed, so the rise is
  // measured from here and not from zero.
  const float fallingBefore = player.rb->velocity().y;

  world.input().SetKey(KeyCode::W, false);
  // Letting go of W and jumping fall in the same frame on purpose: stopping may clear only x and
  // z, or the jump would be lost with them. The vertical speed should end 5 - 0.8 = 4.2 above the
  // earlier value.
  world.input().SetKey(KeyCode::Space, true);
  Frames(2);
  const Vector3 velocity = player.rb->velocity();
  EXPECT_NEAR(Horizontal(velocity).magnitude(), 0.0f, 1e-4f);
  // The impulse of 5 on a unit mass adds to what the two steps of the pull towards the ground left.
  EXPECT_NEAR(velocity.y, fallingBefore - 2 * 20.0f * 0.02f + 5.0f, 1e-3f);
}

// Jumping needs both conditions: each of the last two rows takes away one of them and expects no
// rise.
struct JumpCase {
  const char* name;
  bool onGround;
  bool canJump;
  bool rises;
};

class JumpTest : public PlayerControllerTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, OnlyGroundedAndAllowed) {
  const JumpCase& c = GetParam();
  if (c.onGround) Floor();
  PlayerController& player = Player([&](PlayerController& p) { p.canJump = c.canJump; });
  // Lets the ground check run once before grounded() is read and the jump is asked for.
  Frame();
  EXPECT_EQ(player.grounded(), c.onGround);
  player.Jump();
  Frame();
  // A jump adds 5 and the pull takes 0.4 a step, so a rising body is far above 1 and one that did
  // not jump is far below it.
  EXPECT_EQ(player.rb->velocity().y > 1.0f, c.rises);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpTest,
                         ::testing::Values(JumpCase{"Grounded", true, true, true},
                                           JumpCase{"Airborne", false, true, false},
                                           JumpCase{"NotAllowed", true, false, false}),
                         [](const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

TEST_F(PlayerControllerTest, CrouchEasesTwentyPercentOfTheDifferencePerStep) {
  PlayerController& player = Player();
  Frame();
  world.input().SetKey(KeyCode::C, true);
  Frame();  // toggled in this frame's step, after its physics
  world.input().SetKey(KeyCode::C, false);
  ASSERT_TRUE(player.crouching());
  // Still the standing height, because the frame that toggled had already done its physics.
  float expected = 2.0f;
  for (int step = 0; step < 4; ++step) {
    Frame();
    // Each step covers a fifth of what is left to the crouched height of 0.5: 2.0, 1.7, 1.46,
    // 1.268, 1.1144. The steps shrink, so the height nears 0.5 without passing it.
    expected += (0.5f - expected) * 0.2f;
    EXPECT_NEAR(player.height(), expected, 1e-5f) << "step " << step;
    EXPECT_FLOAT_EQ(player.transform().localScale().y, player.height());
  }
  // Called between frames, so the next step already eases back up, from the height reached and not
  // from 0.5: 1.1144 + 0.8856 * 0.2 = 1.2915.
  player.ToggleCrouch();
  Frame();
  EXPECT_NEAR(player.height(), expected + (2.0f - expected) * 0.2f, 1e-5f);
}

TEST_F(PlayerControllerTest, FacingGoalChangesAtMostFiveTimesASecond) {
  engine::GameObject& cameraObject = engine::GameObject::Create("Third person camera");
  // With the body at height 0.8 this is 2 above it and 5 behind, the place the orbit camera aims
  // for, so the camera has no reason to swing round.
  cameraObject.transform().SetPosition({0, 2.8f, -5});
  auto& camera = cameraObject.AddComponent<game::ThirdPersonCameraController>();
  PlayerController& player = Player([&](PlayerController& p) {
    p.moveSpeed = 0;  // turns on the spot, so the camera stays where it is
    p.isThirdPerson = true;
    p.thirdPersonCamera = &camera;
  });
  // Camera and player refer to each other, so this half is filled in once the player exists. It
  // must happen before the first frame, as a camera without a target logs an error and switches
  // itself off.
  camera.target = &player.gameObject();

  // Standing: the goal is the camera's forward, every step.
  Frames(20);
  EXPECT_NEAR(Vector3::Distance(player.facingGoal(), camera.GetCameraForward()), 0.0f, 1e-5f);

  // A stick that flips between left and right every frame.
  int changes = 0;
  Vector3 last = player.facingGoal();
  for (int frame = 0; frame < 100; ++frame) {
    // Even frames hold D and odd frames hold A, so the wanted direction reverses every 0.02 s, ten
    // times faster than the goal may follow.
    world.input().SetKey(KeyCode::D, frame % 2 == 0);
    world.input().SetKey(KeyCode::A, frame % 2 == 1);
    Frame();
    // The small tolerance keeps rounding in the camera's direction from counting as a change.
    if (Vector3::Distance(player.facingGoal(), last) > 1e-3f) ++changes;
    last = player.facingGoal();
  }
  // The lower bound shows that the goal keeps turning and is not simply frozen; the upper one is 2
  // s divided by 0.2 s.
  EXPECT_GE(changes, 5);
  EXPECT_LE(changes, 10);  // two seconds

  // A change within 0.2 s of the last one waits.
  world.input().SetKey(KeyCode::A, false);
  world.input().SetKey(KeyCode::D, true);
  // 0.24 s with one key held, longer than the wait, so the goal has surely reached the right.
  Frames(12);
  const Vector3 right = player.facingGoal();
  EXPECT_NEAR(right.x, 1.0f, 1e-3f);
  world.input().SetKey(KeyCode::D, false);
  world.input().SetKey(KeyCode::A, true);
  // Only 0.06 s after the keys changed, the goal still points right.
  Frames(3);
  EXPECT_NEAR(player.facingGoal().x, 1.0f, 1e-3f);
  // Together with the three frames before, A has now been held for 0.3 s, so the wait is over
  // whenever it began.
  Frames(12);
  EXPECT_NEAR(player.facingGoal().x, -1.0f, 1e-3f);
}

// Frame numbers are multiples of the first one because each step starts the interval anew.
// Walking, frame 25 is at exactly 0.50 s and stays silent, and frame 26 at 0.52 s sounds. Running,
// the first step comes at frame 13, or 0.26 s.
struct FootstepCase {
  const char* name;
  bool running;
  std::vector<int> frames;  // of 0.02 s: each strictly after the interval
};

class FootstepTest : public PlayerControllerTest, public ::testing::WithParamInterface<FootstepCase> {};

TEST_P(FootstepTest, Interval) {
  const FootstepCase& c = GetParam();
  Floor();
  Player([&](PlayerController& p) {
    // Allowed in both rows, so Shift alone decides between walking and running.
    p.canRun = true;
    p.defaultFootstepSounds = {Clip("Step")};
  });
  world.input().SetKey(KeyCode::W, true);
  world.input().SetKey(KeyCode::LeftShift, c.running);
  // The 1.6 s hold three walking steps or six running ones; the next would come at frames 104 and
  // 91. Even at speed 10 the body covers only 16 units, well inside the 50 from the floor's centre
  // to its edge.
  EXPECT_EQ(FootstepFrames(80), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Gaits, FootstepTest,
                         ::testing::Values(FootstepCase{"Walking", false, {26, 52, 78}},
                                           FootstepCase{"Running", true, {13, 26, 39, 52, 65, 78}}),
                         [](const ::testing::TestParamInfo<FootstepCase>& info) { return info.param.name; });

TEST_F(PlayerControllerTest, NoFootstepsWhileCrouchingAirborneOrWithoutSounds) {
  Floor();
  PlayerController& crouching = Player([&](PlayerController& p) { p.defaultFootstepSounds = {Clip("Step")}; });
  crouching.ToggleCrouch();
  world.input().SetKey(KeyCode::W, true);
  // 40 frames are longer than the 26 a walking step needs, so silence here is not just a short
  // wait.
  EXPECT_TRUE(FootstepFrames(40).empty());
  crouching.ToggleCrouch();
  // The same player on the same floor is heard once it stands, which shows that crouching alone
  // kept it quiet.
  EXPECT_FALSE(FootstepFrames(40).empty());

  // The first player stays in the scene and W is still held, so this one gets a clip name of its
  // own.
  Player([&](PlayerController& p) { p.defaultFootstepSounds = {Clip("High")}; }, {0, 5, 0});
  std::vector<std::string> clips;
  FootstepFrames(40, &clips);
  // Counts by name because the walking first player may add its own clips to the list.
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "High"), 0);
}

// The order of the entry tags matters, since the first match wins: on "WOOD" both "wood" and
// "Wood" match, and the clip of "wood" is expected.
struct TagCase {
  const char* name;
  std::string groundTag;
  std::vector<std::string> entryTags;
  std::string clip;
};

class SurfaceTagTest : public PlayerControllerTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(SurfaceTagTest, FirstEntryWhoseTagMatchesIgnoringCase) {
  const TagCase& c = GetParam();
  Floor(c.groundTag);
  Player([&](PlayerController& p) {
    p.moveSpeed = 0;  // walks on the spot, so every step samples the same ground
    p.defaultFootstepSounds = {Clip("Default")};
    // The clip carries the tag's exact spelling, so the result shows which entry was chosen even
    // when two differ only in case.
    for (const std::string& tag : c.entryTags) p.surfaceAudios.push_back({tag, {Clip("Entry " + tag)}, nullptr});
  });
  world.input().SetKey(KeyCode::W, true);
  std::vector<std::string> clips;
  // One frame past the first walking step at 26 and far short of the second at 52, so exactly one
  // clip is expected.
  FootstepFrames(27, &clips);
  EXPECT_EQ(clips, std::vector<std::string>{c.clip});
}

INSTANTIATE_TEST_SUITE_P(
    Tags, SurfaceTagTest,
    ::testing::Values(TagCase{"SameCase", "Wood", {"Stone", "Wood"}, "Entry Wood"},
                      TagCase{"OtherCase", "WOOD", {"wood", "Wood"}, "Entry wood"},
                      TagCase{"NoMatch", "Grass", {"Wood"}, "Default"},
                      TagCase{"NoEntries", "Wood", {}, "Default"}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return info.param.name; });

// The body's z is fixed at 5, so x alone picks the cell of the splat map.
struct TerrainCase {
  const char* name;
  float x;  // of the body; the terrain spans 0 to 10 in x and z
  std::string clip;
};

class TerrainSurfaceTest : public PlayerControllerTest, public ::testing::WithParamInterface<TerrainCase> {};

TEST_P(TerrainSurfaceTest, DominantSplatLayerOfTheCell) {
  const TerrainCase& c = GetParam();
  auto sand = std::make_shared<engine::TerrainLayer>();
  auto grass = std::make_shared<engine::TerrainLayer>();
  auto data = std::make_shared<engine::TerrainData>();
  data->SetSize({10, 1, 10});
  // The order gives the layer numbers that the weights below follow: sand is 0 and grass is 1.
  data->SetTerrainLayers({sand, grass});
  // Two columns: grass outweighs sand on the left; an even split on the right.
  data->SetAlphamaps(engine::Alphamap::Make(2, 1, 2, {0.3f, 0.7f, 0.5f, 0.5f}));
  engine::GameObject& terrain = engine::GameObject::Create("Terrain");
  terrain.SetLayer(kGroundLayer);
  terrain.AddComponent<engine::Terrain>().SetTerrainData(data);
  terrain.AddComponent<engine::TerrainCollider>();

  Player(
      [&](PlayerController& p) {
        p.moveSpeed = 0;
        p.defaultFootstepSounds = {Clip("Default")};
        // Entries are tied to the terrain by the same layer objects. Sand stands first, so a
        // result of "Grass" at x = 2.5 cannot come from just taking the first entry.
        p.surfaceAudios = {{"", {Clip("Sand")}, sand}, {"", {Clip("Grass")}, grass}};
      },
      {c.x, 0.8f, 5});
  world.input().SetKey(KeyCode::W, true);
  std::vector<std::string> clips;
  FootstepFrames(27, &clips);
  EXPECT_EQ(clips, std::vector<std::string>{c.clip});
  // Sampling beyond the edge must not log an error either.
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

// Each column is 5 wide, so 2.5 lies in the first and 7.5 in the second. 10.2 would fall in a
// third column that does not exist, and the second one answers for it.
INSTANTIATE_TEST_SUITE_P(Cells, TerrainSurfaceTest,
                         ::testing::Values(TerrainCase{"GreatestWeight", 2.5f, "Grass"},
                                           TerrainCase{"TieGoesToTheLowerLayer", 7.5f, "Sand"},
                                           // The sample lies past the edge while the sphere still
                                           // touches the terrain: it reads the edge's cell.
                                           TerrainCase{"BeyondTheEdge", 10.2f, "Sand"}),
                         [](const ::testing::TestParamInfo<TerrainCase>& info) { return info.param.name; });

TEST_F(PlayerControllerTest, ViewToggleSwitchesCamerasCanvasAndWeapons) {
  engine::GameObject& firstObject = engine::GameObject::Create("First person camera");
  engine::GameObject& thirdObject = engine::GameObject::Create("Third person camera");
  // Matches the first-person view the player starts in, where only the first camera is active.
  thirdObject.SetActive(false);
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  engine::GameObject& gun = engine::GameObject::Create("Gun");
  // A place away from the origin, so that a change of parent that failed to keep the world
  // position would show.
  gun.transform().SetPosition({1, 2, 3});
  auto& first = firstObject.AddComponent<game::CameraController>();
  auto& third = thirdObject.AddComponent<game::ThirdPersonCameraController>();
  PlayerController& player = Player([&](PlayerController& p) {
    p.firstPersonCamera = &first;
    p.thirdPersonCamera = &third;
    p.canvas = &canvas;
    // The empty slot checks that both switches pass over it; the test ends by asking for no
    // errors.
    p.weapons = {&gun, nullptr};
  });
  // Both cameras get their body before the first frame, for the same reason as above: they and the
  // player refer to each other.
  first.playerBody = &player.gameObject();
  third.target = &player.gameObject();
  Frame();

  world.input().SetKey(KeyCode::V, true);
  Frame();
  EXPECT_TRUE(player.isThirdPerson);
  EXPECT_FALSE(firstObject.activeSelf());
  EXPECT_TRUE(thirdObject.activeSelf());
  EXPECT_EQ(canvas.transform().parent(), nullptr);
  // In third person the weapons hang on the body, because the first camera's object is now
  // inactive and would hide its children.
  EXPECT_EQ(gun.transform().parent(), &player.transform());
  EXPECT_NEAR(Vector3::Distance(gun.transform().position(), {1, 2, 3}), 0.0f, 1e-5f);

  // Called directly, with no frame after it: the switch has to be complete when the call returns.
  player.ToggleCameraView();
  EXPECT_FALSE(player.isThirdPerson);
  EXPECT_TRUE(firstObject.activeSelf());
  EXPECT_FALSE(thirdObject.activeSelf());
  EXPECT_EQ(canvas.transform().parent(), &player.transform());
  EXPECT_EQ(gun.transform().parent(), &firstObject.transform());
  EXPECT_NEAR(Vector3::Distance(gun.transform().position(), {1, 2, 3}), 0.0f, 1e-5f);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(PlayerControllerTest, SetSpeedShowsTheSpeedAndLeavesTheOtherGaits) {
  PlayerController& player = Player([](PlayerController& p) { p.canRun = true; });
  Frame();
  // A whole number is shown without decimals.
  EXPECT_EQ(player.speedText->text(), "5");
  player.SetSpeed(7.5f);
  EXPECT_EQ(player.speedText->text(), "7.5");
  world.input().SetKey(KeyCode::W, true);
  world.input().SetKey(KeyCode::LeftShift, true);
  Frames(2);
  // Running still gives 10: SetSpeed(7.5) changed the walking speed and its text only.
  EXPECT_NEAR(player.rb->velocity().z, 10.0f, 1e-3f);
}

TEST_F(PlayerControllerTest, WithoutARigidBodyOneErrorAndNothingMoves) {
  engine::GameObject& body = engine::GameObject::Create("Bodiless");
  AddConfigured<PlayerController>(body);
  world.input().SetKey(KeyCode::W, true);
  Frames(5);
  // Comparing the whole list also proves that five frames do not repeat the message.
  EXPECT_EQ(console.Of(engine::LogType::Error),
            std::vector<std::string>{"Rigidbody component not found on Bodiless"});
}

TEST_F(PlayerControllerTest, TheJoystickDrivesTheBodyUntilThePlayerIsDestroyed) {
  SetMobile(true);
  engine::GameObject& stick = engine::GameObject::Create("Stick");
  stick.AddComponent<engine::RectTransform>();
  engine::GameObject& knob = engine::GameObject::Create("Knob");
  // The false keeps the knob's local position, so it sits relative to the stick and not where it
  // was in the world.
  knob.transform().SetParent(&stick.transform(), false);
  auto& joystick = AddConfigured<game::Joystick>(stick, [&](game::Joystick& j) {
    j.joystick = &stick.AddComponent<engine::Image>();
    j.handle = &knob.AddComponent<engine::Image>();
  });
  PlayerController& player = Player([&](PlayerController& p) { p.movementJoystick = &joystick; });
  Frame();
  // The player subscribes once. The rest of the test depends on it, so a failure stops here.
  ASSERT_EQ(joystick.OnJoystickDragged.listenerCount(), 1u);
  // The stick is centred at x = 400 with a half width of 50, so 450 is full deflection, a stick of
  // (1, 0) and a walking speed of 5 along x.
  auto drag = Pointer({450, 300});  // right, at the edge of the 100-wide stick
  joystick.OnDrag(drag);
  Frames(2);
  EXPECT_NEAR(player.rb->velocity().x, 5.0f, 1e-3f);

  engine::Destroy(&player.gameObject());
  Frame();
  // A listener left behind would let a later drag call into a destroyed player.
  EXPECT_EQ(joystick.OnJoystickDragged.listenerCount(), 0u);
}

TEST_F(PlayerControllerTest, PlatformEventsAndFieldsComeFromSceneData) {
  // The keys the map's scene data uses; onPCPlatform hides the touch controls.
  auto objects = engine::SceneLoader::Load(nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Touch controls"},
      {"id": 2, "name": "Speed", "components": [{"id": 3, "type": "Text"}]},
      {"id": 4, "name": "Player", "layer": 9, "components": [
          {"id": 5, "type": "Rigidbody", "fields": {"useGravity": false}},
          {"id": 6, "type": "PlayerController", "fields": {
              "moveSpeed": 6, "canRun": true, "runSpeed": 12, "speedText": {"ref": 3},
              "groundMask": ["Ground"], "footstepInterval": 0.5,
              "surfaceAudios": [{"surfaceTag": "Wood", "footstepSounds": [], "terrainLayer": null}],
              "onMobilePlatform": [{"target": 1, "operation": "SetActive", "arg": true}],
              "onPCPlatform": [{"target": 1, "operation": "SetActive", "arg": false}]}}]}]})"),
                                           "player scene");
  std::vector<engine::Ref<engine::GameObject>> refs;
  // References are taken before the objects move into the world, and keep the order of the JSON: 0
  // the touch controls, 1 the text, 2 the player.
  for (const auto& object : objects) refs.emplace_back(object.get());
  world.AdoptAndActivate(world.activeScene(), std::move(objects));
  // Checked before any frame, so the platform event must run during activation. SetMobile() is not
  // called, so the desktop list is the one that applies.
  EXPECT_FALSE(refs[0]->activeSelf());
  Frame();
  auto& player = *refs[2]->GetComponent<PlayerController>();
  EXPECT_EQ(player.speedText->text(), "6");
  EXPECT_EQ(player.groundMask.value, 1 << kGroundLayer);
  EXPECT_EQ(player.surfaceAudios.size(), 1u);
  // The scene data does not set this on the rigid body, so it comes from the controller.
  EXPECT_TRUE(player.rb->freezeRotation());
}

}  // namespace
}  // namespace playertest
