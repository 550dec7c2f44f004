// The player on the real first map, driven as a player would: keys on a desktop, the on-screen
// stick on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/terrain/Terrain.h"
#include "support/GameScenario.h"

namespace {

using engine::KeyCode;

// One gait: the keys held together, whether C is tapped first, and the distance to expect. A
// negative distance means walking backwards.
struct Walk {
  const char* name;
  std::vector<KeyCode> held;
  bool crouchFirst;
  float expectedDistance;  // along the body's forward, over 2 seconds
};

// Gives GoogleTest a readable name for the parameter in its output.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class FirstMapWalk : public ::testing::TestWithParam<Walk> {};

// Leaves the height out, since the ground rises and falls under the walk.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// Measures the distance along z, which is the body's forward as long as nothing turns it; the
// check on x would catch a turn or a sideways slide.
TEST_P(FirstMapWalk, KeysMoveThePlayerOverTheHillsAtTheSpeedOfTheGait) {
  const Walk& walk = GetParam();
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  game.RunFor(0.5);  // settle on the ground
  // Crouching is a toggle, so one tap is enough. The half second lets the body ease down before
  // the start position is taken.
  if (walk.crouchFirst) {
    game.TapKey(KeyCode::C);
    game.RunFor(0.5);
  }
  const engine::Vector3 start = player.transform().position();
  for (KeyCode key : walk.held) game.HoldKey(key);
  game.RunFor(2.0);
  for (KeyCode key : walk.held) game.ReleaseKey(key);
  const engine::Vector3 moved = Flat(player.transform().position() - start);
  // The tolerance is a tenth of the distance plus 0.2: 1.2 for a walk of 10, 0.7 for a crouched
  // walk of 5. Without std::abs the case of -10 would get a negative tolerance of -0.8 and could
  // not pass.
  EXPECT_NEAR(moved.z, walk.expectedDistance, 0.1f * std::abs(walk.expectedDistance) + 0.2f);
  EXPECT_NEAR(moved.x, 0.0f, 0.2f) << "straight ahead";
}

// Over 2 seconds these distances mean 5 units a second for walking either way, 10 for running and
// 2.5 for crouching.
INSTANTIATE_TEST_SUITE_P(Gaits, FirstMapWalk,
                         ::testing::Values(Walk{"Walk", {KeyCode::W}, false, 10.0f},
                                           Walk{"Run", {KeyCode::W, KeyCode::LeftShift}, false, 20.0f},
                                           Walk{"Crouch", {KeyCode::W}, true, 5.0f},
                                           Walk{"Back", {KeyCode::S}, false, -10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one pause from start to end: time scale, panel and cursor change together on the first
// Escape and change back on the second.
TEST(FirstMapScenario, EscapeStopsTimeAndTheMovementUntilItIsPressedAgain) {
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  game.RunFor(0.5);
  game.TapKey(KeyCode::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(game.Object("PausePanel").activeInHierarchy());
  EXPECT_TRUE(engine::Cursor::visible()) << "the cursor is free to reach the panel";
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);
  // This position serves twice: as the place the body must keep while paused, and as the start of
  // the walk after the pause.
  const engine::Vector3 paused = player.transform().position();
  game.HoldKey(KeyCode::W);
  game.RunFor(1.0);
  EXPECT_LT((Flat(player.transform().position() - paused)).magnitude(), 0.01f);
  // W is let go before time resumes, so the walk measured below starts with a fresh press.
  game.ReleaseKey(KeyCode::W);
  game.TapKey(KeyCode::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(game.Object("PausePanel").activeInHierarchy());
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  game.HoldKey(KeyCode::W);
  game.RunFor(1.0);
  // One second at 5 units a second. Since the distance is counted from the paused position, any
  // movement made during the pause would add to it.
  EXPECT_NEAR(player.transform().position().z - paused.z, 5.0f, 0.7f);
}

// Pauses twice, because the first button closes the panel and the second needs it open again.
TEST(FirstMapScenario, ThePausePanelsButtonsResumeOrLeaveForTheMenuWithTimeRunning) {
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  game.Step();
  game.TapKey(KeyCode::Escape);
  game.ClickAt(game.ScreenCentreOf(game.Object("ResumeButton")));
  EXPECT_FALSE(game.Object("PausePanel").activeInHierarchy());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The last clip started must be the button's click.
  EXPECT_EQ(game.audio().StartedClips().back(), "Click");

  game.TapKey(KeyCode::Escape);
  game.ClickAt(game.ScreenCentreOf(game.Object("PauseMenuButton")));
  // The scene is read one step after the click, so the change has a frame to take effect.
  game.Step();
  EXPECT_EQ(game.world().activeScene().name(), "Menu");
  // The panel was opened with time stopped, so a scale of 1 in the menu shows that leaving by this
  // button starts time again.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The keyboard goes first, with the stick untouched, so any movement in that second could only
// come from W.
TEST(FirstMapScenario, OnAPhoneTheStickMovesThePlayerAndTheKeyboardDoesNot) {
  test_support::GameScenario game({.mobile = true});
  game.Load();
  game.DeclineStartOffer();
  EXPECT_TRUE(game.Object("MobileControls").activeInHierarchy());
  engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  game.RunFor(0.5);
  engine::Vector3 start = player.transform().position();
  game.HoldKey(KeyCode::W);
  game.RunFor(1.0);
  game.ReleaseKey(KeyCode::W);
  EXPECT_LT((Flat(player.transform().position() - start)).magnitude(), 0.01f);

  const engine::Vector2 stick = game.ScreenCentreOf(game.Object("Joystick"));
  game.TouchDown(1, stick);
  game.Step();
  // Drags the stick 200 pixels straight up from its centre, for which the player must move forward
  // at walking speed: 10 units in 2 seconds.
  game.TouchMove(1, stick + engine::Vector2{0, 200});
  game.Step();
  // The start is read again here, after the stick has been pushed, so the frames spent on the
  // touch do not count.
  start = player.transform().position();
  game.RunFor(2.0);
  game.TouchUp(1);
  game.Step(2);
  EXPECT_NEAR(player.transform().position().z - start.z, 10.0f, 1.0f);
  const engine::Vector3 stopped = player.transform().position();
  game.RunFor(0.5);
  EXPECT_LT((Flat(player.transform().position() - stopped)).magnitude(), 0.01f) << "the release stops the body";
}

TEST(FirstMapScenario, OnAPhoneTheViewButtonSwitchesBetweenTheCameras) {
  test_support::GameScenario game({.mobile = true});
  game.Load();
  game.DeclineStartOffer();
  game.Step();
  // The centre is read once and used for both presses, so the button has to stay in place when the
  // cameras change.
  const engine::Vector2 button = game.ScreenCentreOf(game.Object("ViewButton"));
  for (const bool thirdPerson : {true, false}) {
    game.TouchDown(1, button);
    game.Step();
    game.TouchUp(1);
    game.Step();
    EXPECT_EQ(game.Object("ThirdPersonCamera").activeInHierarchy(), thirdPerson);
    EXPECT_EQ(game.Object("FirstPersonCamera").activeInHierarchy(), !thirdPerson);
  }
}

TEST(FirstMapScenario, OnADesktopTheTouchControlsStayHidden) {
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  game.Step();
  EXPECT_FALSE(game.Object("MobileControls").activeInHierarchy());
}

// One surface: where to put the player, and the clip that the first step there must start.
struct Ground {
  const char* name;
  float x, z;  // where the player starts walking
  const char* footstep;
};

void PrintTo(const Ground& ground, std::ostream* out) { *out << ground.name; }

class FirstMapFootsteps : public ::testing::TestWithParam<Ground> {};

TEST_P(FirstMapFootsteps, TheFirstStepSoundsOfTheGroundUnderfoot) {
  const Ground& ground = GetParam();
  test_support::GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  const engine::Vector3 spot{ground.x, 0.0f, ground.z};
  const engine::GameObject& rock = game.Object("Rock");
  // The position is the rock's centre, so half its y scale on top of that gives the upper face,
  // taking the mesh to be one unit high.
  const float rockTop = rock.transform().position().y + rock.transform().localScale().y * 0.5f;
  // The spot counts as on the rock when it is less than 1.5 from the rock's centre along both x
  // and z.
  const bool onRock = std::abs(ground.x - rock.transform().position().x) < 1.5f &&
                      std::abs(ground.z - rock.transform().position().z) < 1.5f;
  // SampleHeight gives the terrain's height, which does not include objects lying on it, so the
  // rock needs its own floor height. Without it the body would be placed inside the rock.
  const float floor = onRock ? rockTop : game.Object("Terrain").GetComponent<engine::Terrain>()->SampleHeight(spot);
  // 0.9 is slightly above the 0.85 at which the body rests, so it starts clear of the ground and
  // settles in the half second that follows.
  player.transform().SetPosition({ground.x, floor + 0.9f, ground.z});
  game.RunFor(0.5);
  // Takes out the sounds started so far, so that the first clip in the list belongs to the walk.
  game.audio().Take();
  game.HoldKey(KeyCode::W);
  // Shorter than the half second between walking steps, so the first footstep is heard close to
  // the chosen spot.
  game.RunFor(0.3);
  const std::vector<std::string> clips = game.audio().StartedClips();
  ASSERT_FALSE(clips.empty()) << "a step as soon as the player moves";
  EXPECT_EQ(clips.front(), ground.footstep);
}

// Two cases are told apart by the terrain's splat layer and the third by the rock's tag; the spots
// must match the map's data.
INSTANTIATE_TEST_SUITE_P(Surfaces, FirstMapFootsteps,
                         ::testing::Values(Ground{"GrassLayer", 0.0f, 0.0f, "FootstepGrass"},
                                           Ground{"SandLayer", -17.2f, 14.0f, "FootstepSand"},
                                           Ground{"RockTag", 6.0f, 3.5f, "FootstepStone"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstMapScenario, WalkingStepsEveryHalfSecondAndRunningTwiceAsOften) {
  // A new scenario for both gaits keeps the step timer and the recorded clips of the walk out of
  // the run.
  for (const bool running : {false, true}) {
    test_support::GameScenario game;
    game.Load();
    game.DeclineStartOffer();
    game.RunFor(0.5);
    game.audio().Take();
    game.HoldKey(KeyCode::W);
    if (running) game.HoldKey(KeyCode::LeftShift);
    game.RunFor(2.0);
    // The first step comes at once, then one after each interval has passed; the knife's throws
    // sound in between.
    const std::vector<std::string> clips = game.audio().StartedClips();
    // rfind with position 0 can match at the start of the name and nowhere else, which makes it a
    // prefix test.
    const auto steps = std::count_if(clips.begin(), clips.end(),
                                     [](const std::string& clip) { return clip.rfind("Footstep", 0) == 0; });
    // Walking steps fall at about 0, 0.5, 1.0 and 1.5 seconds, which makes 4. Running halves the
    // interval to 0.25, so the last step comes at 1.75 and the count is 8.
    EXPECT_EQ(steps, running ? 8 : 4) << (running ? "running" : "walking");
  }
}

}  // namespace
