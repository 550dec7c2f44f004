// The way from the boot scene through the menu to a map and back, on the real data, in
// simulated time, with the player's taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Scripts/LeaderControl.h"
#include "_Scripts/PlayerHP.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "support/TemporaryFolder.h"

namespace {

using test_support::GameScenario;

const std::string& ActiveScene(GameScenario& game) { return game.world().activeScene().name(); }

const std::string& TextOf(GameScenario& game, const char* name) {
  return game.Object(name).GetComponent<engine::Text>()->text();
}

// Steps until the named scene is the active one; false when it is not within the limit.
bool RunUntilScene(GameScenario& game, const std::string& scene, double limitSeconds) {
  for (double waited = 0.0; waited < limitSeconds; waited += GameScenario::kFrameSeconds) {
    if (ActiveScene(game) == scene) return true;
    game.Step();
  }
  return ActiveScene(game) == scene;
}

// Boots and stays until the menu has started.
void BootToMenu(GameScenario& game) {
  game.Load("Boot");
  ASSERT_TRUE(RunUntilScene(game, "Menu", 5.0)) << "the ad network reports within its delay";
  game.Step();
}

// A click and the frame after it.
void Tap(GameScenario& game, const char* name) {
  game.ClickAt(game.ScreenCentreOf(game.Object(name)));
  game.Step();
}

TEST(MenuScenario, BootLeadsToTheMenuAndTheFirstMapLoadsBehindThePercentageAndTheContinueButton) {
  test_support::ConsoleLines console;
  GameScenario game;
  ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
  EXPECT_TRUE(game.Object("MapButton1").activeInHierarchy());
  EXPECT_TRUE(game.Object("Lock").activeInHierarchy()) << "the second map starts locked";
  EXPECT_FALSE(game.Object("LoadingPanel").activeSelf());

  // Pressed in one frame, released in the next: the load starts and shows its first percentage.
  game.ClickAt(game.ScreenCentreOf(game.Object("MapButton1")));
  EXPECT_FALSE(game.Object("MapList").activeSelf());
  EXPECT_TRUE(game.Object("ProgressText").activeInHierarchy());
  EXPECT_EQ(TextOf(game, "ProgressText"), "0%");
  EXPECT_FALSE(game.Object("ContinueButton").activeSelf());

  game.Step(3);
  EXPECT_EQ(TextOf(game, "ProgressText"), "100%");
  EXPECT_FALSE(game.Object("ProgressText").activeSelf());
  EXPECT_TRUE(game.Object("ContinueButton").activeInHierarchy());
  game.RunFor(1.0);
  EXPECT_EQ(ActiveScene(game), "Menu") << "the map waits for the continue button";

  Tap(game, "ContinueButton");
  EXPECT_EQ(ActiveScene(game), "Arena1");
  EXPECT_NE(engine::GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(MenuScenario, TheDeathPanelsMenuButtonLeadsBackToTheMenuAtFullSpeed) {
  GameScenario game;
  game.Load();
  game.DeclineStartOffer();
  game.Object("Player").GetComponent<game::PlayerHP>()->TakeDamage(1000.0f);
  game.Step();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f) << "death stops the run";
  Tap(game, "DeathMenuButton");
  EXPECT_EQ(ActiveScene(game), "Menu");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(MenuScenario, TheRecordOfAPreviousRunIsShownInTheMenu) {
  test_support::TemporaryFolder saves;
  {
    GameScenario first({.dataFolder = saves.path()});
    first.Load();
    first.DeclineStartOffer();
    for (int kill = 0; kill < 3; ++kill) game::LeaderControl::Instance()->AddKill();
    first.Step();
  }
  GameScenario second({.dataFolder = saves.path()});
  ASSERT_NO_FATAL_FAILURE(BootToMenu(second));
  EXPECT_EQ(TextOf(second, "RecordText"), "3");
}

TEST(MenuScenario, AVideoUnlocksTheSecondMapWhichTheNextTapLoads) {
  test_support::ConsoleLines console;
  GameScenario game;
  ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
  game.RunFor(1.0);  // the ad network loads the video the menu asked for
  Tap(game, "MapButton2");
  ASSERT_TRUE(game.Object("UnlockWindow").activeSelf());
  Tap(game, "UnlockYes");
  EXPECT_FALSE(game.Object("UnlockWindow").activeSelf());
  game.RunFor(8.0);  // the simulated video plays to its end
  EXPECT_FALSE(game.Object("Lock").activeSelf());
  EXPECT_EQ(ActiveScene(game), "Menu") << "unlocking loads nothing";

  Tap(game, "MapButton2");
  game.Step(3);
  Tap(game, "ContinueButton");
  EXPECT_EQ(ActiveScene(game), "Arena2");
  game.RunFor(1.0);
  EXPECT_NE(engine::GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

TEST(MenuScenario, TheMenusSoundSwitchSilencesEverySourceOfTheMapAfterARestart) {
  test_support::TemporaryFolder saves;
  {
    GameScenario game({.dataFolder = saves.path()});
    ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
    Tap(game, "SoundButton");
  }
  GameScenario game({.dataFolder = saves.path()});
  ASSERT_NO_FATAL_FAILURE(BootToMenu(game));
  Tap(game, "MapButton1");
  game.Step(3);
  Tap(game, "ContinueButton");
  ASSERT_EQ(ActiveScene(game), "Arena1");
  game.RunFor(1.0);  // the weapons sound and add their own sources
  const auto sources = engine::FindObjectsOfType<engine::AudioSource>();
  ASSERT_FALSE(sources.empty());
  for (const engine::AudioSource* source : sources) {
    ASSERT_NE(source->output(), nullptr) << source->gameObject().name();
    EXPECT_EQ(source->output()->gain(), 0.0f) << source->gameObject().name();
  }
}

}  // namespace
