// The pause panel: Escape stops and resumes play through the SDK, frees and locks the cursor and
// switches the player's movement; leaving the map from it does not carry the pause along.
#include "_Scripts/PauseGame.h"
#include "_Scripts/PlayerControls/PlayerController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameSceneTest.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using engine::CursorLockMode;
using engine::KeyCode;
using game::PauseGame;

// Cursor owner, pause panel with its leave button, player and pause component.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Cursor", "components": [{"id": 2, "type": "CursorControll"}]},
    {"id": 3, "name": "Pause panel", "active": false, "components": [{"id": 4, "type": "Button",
        "fields": {"onClick": [{"target": 8, "operation": "LoadScene", "arg": "Menu"}]}}]},
    {"id": 5, "name": "Player", "components": [{"id": 9, "type": "Rigidbody"}, {"id": 10, "type": "Text"},
        {"id": 6, "type": "PlayerController", "fields": {"speedText": {"ref": 10}}}]},
    {"id": 7, "name": "Pause", "components": [{"id": 8, "type": "PauseGame",
        "fields": {"pausePanel": {"ref": 3}, "player": {"ref": 6}}}]}]})";

// Plays the part of the user by pressing Escape and then reads the panel's active state, the time
// scale of the SDK and of the engine, the cursor, and whether the movement component is enabled.
// The constructor loads kScene, which ties the objects together by id, and tests look them up by
// name. The panel starts inactive, so a first press opens it and a second closes it. Time scale
// and cursor are read through static calls, not from an object of the scene, which is why the test
// that leaves the map can still check them after the load.
class PauseGameTest : public gametest::GameSceneTest {
 protected:
  PauseGameTest() { objects = Load(kScene); }

  bool PanelOpen() { return objects["Pause panel"]->activeInHierarchy(); }
  game::PlayerController& Movement() { return *objects["Player"]->GetComponent<game::PlayerController>(); }

  // Built before the constructor's body loads a scene with a Rigidbody in it, and destroyed after
  // the objects map below, since members are torn down in reverse order.
  engine::PhysicsWorld physics{world};
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(PauseGameTest, EscapePausesAndEscapeAgainResumes) {
  Frame();
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(PanelOpen());
  // The SDK's scale and the engine's are read separately, and both have to reach 0 for the pause
  // to hold.
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 0.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), CursorLockMode::None);
  EXPECT_FALSE(Movement().enabled());

  // This press arrives while time is stopped, so the component must still react to keys at time
  // scale 0.
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), CursorLockMode::Locked);
  EXPECT_TRUE(Movement().enabled());
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(PauseGameTest, OnAPhoneTheCursorStaysFree) {
  // The platform changes after the scene is loaded but before any frame has run in it.
  world.application().SetIsMobilePlatform(true);
  // The first press opens the panel and the second closes it. Time stops and resumes as on a
  // desktop, while the cursor stays visible and unlocked both times.
  for (const bool open : {true, false}) {
    SCOPED_TRACE(open ? "open" : "closed");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(PanelOpen(), open);
    EXPECT_EQ(VorlenSDK::Time()->Scale(), open ? 0.0f : 1.0f);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), CursorLockMode::None);
  }
}

TEST_F(PauseGameTest, ClosingResumesTimeThatWasStoppedBeforeTheOpening) {
  VorlenSDK::Time()->SetScale(0.0f);
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  // Closing sets the scale to 1 and does not bring back the value found at the opening, which was
  // 0 here and would leave the game standing still.
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
}

// The level-up and start-offer panels switch the pause component off while they are open.
TEST_F(PauseGameTest, SwitchedOffEscapeChangesNothing) {
  objects["Pause"]->GetComponent<PauseGame>()->SetEnabled(false);
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
  EXPECT_TRUE(Movement().enabled());
}

TEST_F(PauseGameTest, OpennessIsReadFromThePanelItself) {
  // Opens the panel behind the component's back. A flag of its own would still say closed, and the
  // next press would then open the panel again where this test expects it to close.
  objects["Pause panel"]->SetActive(true);
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 0.0f);
}

TEST_F(PauseGameTest, LeavingTheMapFromThePanelResumesTimeBeforeTheLoad) {
  PressKey(KeyCode::Escape);
  ASSERT_EQ(VorlenSDK::Time()->Scale(), 0.0f);
  // Runs the action wired in the scene data, which calls LoadScene with "Menu" on the pause
  // component, so the component gets to resume time before the scene goes.
  objects["Pause panel"]->GetComponent<engine::Button>()->onClick().Invoke();
  Frame();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
  // The scale does not belong to a scene, so a 0 left behind would freeze the menu as well.
  EXPECT_EQ(VorlenSDK::Time()->Scale(), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The cursor is the next scene's business.
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_EQ(engine::Cursor::lockState(), CursorLockMode::None);
}

TEST_F(PauseGameTest, WithoutACursorOwnerEscapeIsOneLoggedError) {
  engine::Destroy(objects["Cursor"].get());
  // Lets the destruction finish, so that the first press already finds no cursor owner.
  Frame();
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  // Three presses, one line: the error is not repeated with each press.
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
  // The missing owner does not keep the panel from opening.
  EXPECT_TRUE(PanelOpen());
}

}  // namespace
