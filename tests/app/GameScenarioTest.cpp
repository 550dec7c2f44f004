// The scenario support drives the real first map only through the engine's input state, and
// keeps everything the run writes in its own data folder.
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/prefs/DataFolder.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace {

// Both probes write here in the order things happen. It outlives a single test, so a test that
// uses a probe clears it first.
std::vector<std::string> seen;

// Polls the input once per frame and notes what is not at rest. The vertical axis comes before the
// mouse, which fixes the order of entries within a frame.
class InputProbe final : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::Input::GetAxisRaw("Vertical") != 0.0f) seen.push_back("Vertical " + std::to_string(engine::Input::GetAxisRaw("Vertical")));
    if (engine::Input::GetAxis("Mouse X") != 0.0f) seen.push_back("Mouse X " + std::to_string(engine::Input::GetAxis("Mouse X")));
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) seen.push_back("Space down");
  }
};

// Notes the pointer events that reach the object it is attached to, with the position given by the
// event.
class PointerProbe final : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { Note("down", e); }
  void OnDrag(engine::PointerEventData& e) override { Note("drag", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Note("up", e); }

 private:
  static void Note(const char* what, const engine::PointerEventData& e) {
    // Positions are cut to whole pixels; the expected strings below are built with the same cast
    // so that they match.
    seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                   std::to_string(static_cast<int>(e.position.y)));
  }
};

TEST(GameScenario, KeysAndMouseReachTheSceneThroughTheEngineInput) {
  seen.clear();
  test_support::GameScenario game;
  game.Load();
  game.Object("Player").AddComponent<InputProbe>();
  game.HoldKey(engine::KeyCode::W);
  game.MoveMouse({20, 0});
  game.Step(2);
  game.ReleaseKey(engine::KeyCode::W);
  game.TapKey(engine::KeyCode::Space);
  // W is held for both steps and gives two entries. The mouse movement of 20 reads as 2.0, a
  // factor of 0.1, and appears in the first step alone because it is not carried over. After the
  // release the raw axis is back at zero, so Space stands by itself.
  EXPECT_EQ(seen, (std::vector<std::string>{"Vertical 1.000000", "Mouse X 2.000000", "Vertical 1.000000",
                                            "Space down"}));
}

TEST(GameScenario, TouchesBecomePointerEventsOnTheMapsWidgets) {
  seen.clear();
  test_support::GameScenario game({.mobile = true});
  game.Load();
  // The offer is declined before the touch is made, so that the field is what the touch meets.
  game.DeclineStartOffer();
  engine::GameObject& field = game.Object("TouchField");
  field.AddComponent<PointerProbe>();
  const engine::Vector2 centre = game.ScreenCentreOf(field);
  game.TouchDown(3, centre);
  game.Step();
  game.TouchMove(3, centre + engine::Vector2{40, 10});
  game.Step();
  // The release is given no position, so the up event must report the last place the touch moved
  // to.
  game.TouchUp(3);
  game.Step();
  const std::string at = std::to_string(static_cast<int>(centre.x)) + "," + std::to_string(static_cast<int>(centre.y));
  const std::string moved =
      std::to_string(static_cast<int>(centre.x + 40)) + "," + std::to_string(static_cast<int>(centre.y + 10));
  EXPECT_EQ(seen, (std::vector<std::string>{"down " + at, "drag " + moved, "up " + moved}));
  EXPECT_TRUE(brenwick5::VorlenGames::VorlenSDK::Device()->IsMobile()) << "the SDK plays the phone too";
}

TEST(GameScenario, TheRunsSavesStayInItsOwnDataFolderAndGoWithIt) {
  // Declared outside the block, because the path is needed after the scenario has been destroyed.
  std::filesystem::path folder;
  {
    test_support::GameScenario game;
    folder = game.dataFolder();
    game.Load();
    // Writes through the SDK's preferences, then steps once before looking for the store file and
    // for the entry under "json-data".
    brenwick5::VorlenGames::VorlenSDK::Prefs()->SetInt("probe", 7, true);
    game.Step();
    EXPECT_TRUE(std::filesystem::exists(folder / engine::DataFolder::kStoreFileName));
    EXPECT_TRUE(game.world().store().GetString("json-data").has_value());
  }
  // The closing brace above destroys the scenario, and its folder must be gone with it.
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
