/*
 * Drives the bot inside the test process, either on the real first map through a scenario or on
 * scenes of plain buttons whose listeners show and hide objects in place of game logic. In both,
 * listeners are added to the buttons before the bot plays, so the order or number of presses tells
 * what it decided. On the real map the bot's own summary is compared with those counts and with
 * the player's state. Bots are built with fixed seeds, and the tests of varied choices go through
 * several of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <string>
#include <vector>

#include "GameServices.h"
#include "_Scripts/PlayerHP.h"
#include "bot/Bot.h"
#include "bot/BotButtons.h"
#include "bot/BotSceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "support/GameScenario.h"

namespace {

// Looks the player up again on each call and checks nothing, so a scene with a tagged player that
// has health must be loaded.
game::PlayerHP& Health() { return *engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerHP>(); }

// What a press of a button shows (true) or hides (false), as the real scenes' components would.
using Reactions = std::map<std::string, std::vector<std::pair<std::string, bool>>>;

// The names of the buttons the bot presses, in order, on a scene of plain buttons.
std::vector<std::string> PressesOn(const std::string& scene, std::uint64_t seed, const Reactions& reactions,
                                   double seconds) {
  arena::RegisterSceneTypes();
  engine::World world({.assetsDir = ARENA_BOT_SCENES_DIR});
  world.LoadSceneNow(scene);
  std::map<std::string, engine::GameObject*> byName;
  // Keyed by name, so of two objects sharing a name the later one visited replaces the earlier,
  // and only that one gets a listener or reacts.
  world.ForEachObject([&](engine::GameObject& object) { byName[object.name()] = &object; });
  std::vector<std::string> pressed;
  for (const auto& [name, object] : byName) {
    if (auto* button = object->GetComponent<engine::Button>()) {
      // The name is copied because the listener outlives its loop pass; the rest is captured by
      // reference and lives until the bot has finished.
      button->onClick().AddListener([&, name = name] {
        // Recorded before the reaction is looked up, so a press that changes nothing still counts.
        pressed.push_back(name);
        if (const auto it = reactions.find(name); it != reactions.end()) {
          // A reaction naming an object the scene lacks throws here instead of being skipped.
          for (const auto& [target, active] : it->second) byName.at(target)->SetActive(active);
        }
      });
    }
  }
  arena::Bot bot(seed);
  bot.Play(world, seconds);
  return pressed;
}

std::vector<std::string> Prefix(const std::vector<std::string>& all, std::size_t count) {
  // The shorter length wins: one press with a count of three gives one name, and the comparison
  // fails instead of reading past the end.
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size()))};
}

std::vector<std::string> NamesOf(const std::vector<engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (const engine::GameObject* object : objects) names.push_back(object->name());
  return names;
}

}  // namespace

TEST(BotTest, SeesOnlyTheButtonsOnScreenThatTakeAPress) {
  test_support::GameScenario game;
  game.Load("Arena1");
  game.Step();
  game.ClickAt(game.ScreenCentreOf(game.Object("StartOfferNo")));
  using Names = arena::BotSceneNames;
  EXPECT_EQ(arena::BotButtons(game.world()).Named(Names::kPauseMenu), nullptr) << "the pause panel is closed";
  game.TapKey(engine::KeyCode::Escape);
  EXPECT_EQ(NamesOf(arena::BotButtons(game.world()).Under("PausePanel")),
            (std::vector<std::string>{"ResumeButton", "PauseMenuButton"}));
  // The button stays visible and only stops being interactable, which separates this case from the
  // closed panel above.
  game.Object("PauseMenuButton").GetComponent<engine::Button>()->SetInteractable(false);
  const arena::BotButtons buttons(game.world());
  EXPECT_EQ(buttons.Named(Names::kPauseMenu), nullptr);
  EXPECT_EQ(NamesOf(buttons.Under("PausePanel")), std::vector<std::string>{"ResumeButton"});
}

TEST(BotTest, WalksAndTurnsOnTheMap) {
  test_support::GameScenario game({.seed = 9});
  game.Load("Arena1");
  const engine::GameObject& player = *engine::GameObject::FindWithTag("Player");
  const engine::Vector3 start = player.transform().position();
  const engine::Vector3 facing = player.transform().forward();
  arena::Bot bot(9);
  bot.Play(game.world(), 10.0);
  const engine::Vector3 end = player.transform().position();
  // Straight distance over the ground between start and end, so walking in a circle back to the
  // start would fail.
  EXPECT_GT(std::hypot(end.x - start.x, end.z - start.z), 10.0f);
  const engine::Vector3 now = player.transform().forward();
  // The dot product of two level unit vectors is the cosine of the angle between them; below 0.99
  // means turned by more than about 8 degrees.
  EXPECT_LT(facing.x * now.x + facing.z * now.z, 0.99f) << "it turned";
  EXPECT_EQ(bot.summary().scenes(), std::vector<std::string>{"Arena1"});
  EXPECT_EQ(bot.summary().deaths(), 0);
}

// Counts the presses of a scene button, whatever its own calls do.
std::shared_ptr<int> PressesOf(test_support::GameScenario& game, std::string_view button) {
  // The listener shares ownership of the count, so it stays valid for both the button and the test
  // after this function returns.
  auto count = std::make_shared<int>(0);
  game.Object(button).GetComponent<engine::Button>()->onClick().AddListener([count] { ++*count; });
  return count;
}

// Dead at once, it revives through the death panel; a second death on the same visit is not
// revived, and the death panel's menu button takes it on.
TEST(BotTest, RevivesOnceAVisitThenTakesTheDeathPanelsMenuButton) {
  test_support::GameScenario game({.seed = 5});
  game.Load("Arena1");
  game.Step();
  const auto revived = PressesOf(game, "ReviveButton");
  const auto toMenu = PressesOf(game, "DeathMenuButton");
  // The player dies before the bot exists, so the bot has to notice a death it did not see happen.
  Health().TakeDamage(1000.0f);
  arena::Bot bot(5);
  bot.Play(game.world(), 3.0);
  EXPECT_EQ(bot.summary().deaths(), 1);
  EXPECT_EQ(bot.summary().revivals(), 1);
  EXPECT_EQ(*revived, 1);
  EXPECT_FALSE(Health().isDead());

  Health().TakeDamage(1000.0f);
  // The same bot plays on, so its summary adds up over both calls: deaths go from 1 to 2 while
  // revivals stay at 1.
  bot.Play(game.world(), 1.5);
  EXPECT_EQ(bot.summary().deaths(), 2);
  EXPECT_EQ(bot.summary().revivals(), 1);
  EXPECT_EQ(*revived, 1);
  EXPECT_GE(*toMenu, 1);
}

TEST(BotTest, AfterItsRevivalLeavesTheFirstMapThroughThePausePanel) {
  test_support::GameScenario game({.seed = 6});
  game.Load("Arena1");
  game.Step();
  const auto resumed = PressesOf(game, "ResumeButton");
  const auto toMenu = PressesOf(game, "PauseMenuButton");
  Health().TakeDamage(1000.0f);
  arena::Bot bot(6);
  bot.Play(game.world(), 10.0);
  EXPECT_EQ(bot.summary().revivals(), 1);
  // The pause panel offers both buttons; no press of this one shows that the bot opened the panel
  // to leave.
  EXPECT_EQ(*resumed, 0);
  EXPECT_GE(*toMenu, 1);
}

TEST(BotTest, OnTheMenuPlaysTheFirstMapThroughTheUnlockWindowAndTheLoader) {
  struct Case {
    const char* what;
    Reactions reactions;
    std::vector<std::string> presses;
  };
  const std::vector<Case> cases = {
      {"unlocked", {{"MapButton1", {{"ContinueButton", true}}}, {"ContinueButton", {{"ContinueButton", false}}}},
       {"MapButton1", "ContinueButton"}},
      {"locked", {{"MapButton1", {{"UnlockWindow", true}}}, {"UnlockYes", {{"UnlockWindow", false}}}},
       {"MapButton1", "UnlockYes", "MapButton1"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> pressed = PressesOn("Menu", 2, c.reactions, 10.0);
    // Only the start is compared, because the reactions repeat for as long as the bot plays: when
    // locked, the second map press opens the unlock window again.
    EXPECT_EQ(Prefix(pressed, c.presses.size()), c.presses) << c.what;
  }
}

// Over a few seeds it both takes and declines the offer and picks different cards; an offer whose
// video never comes is declined after a few tries.
TEST(BotTest, AnswersTheStartOfferAndPicksALevelUpCardFromTheSeed) {
  // Either answer opens the card panel and any card closes it, so a run is exactly two presses:
  // the answer, then the card.
  const Reactions answered = {{"StartOfferWatch", {{"StartOfferPanel", false}, {"LevelUpPanel", true}}},
                              {"StartOfferNo", {{"StartOfferPanel", false}, {"LevelUpPanel", true}}},
                              {"Card1", {{"LevelUpPanel", false}}},
                              {"Card2", {{"LevelUpPanel", false}}},
                              {"Card3", {{"LevelUpPanel", false}}}};
  std::set<std::string> answers, cards;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<std::string> pressed = PressesOn("Map", seed, answered, 5.0);
    // Also guards the two indexed reads below.
    ASSERT_EQ(pressed.size(), 2u) << "seed " << seed;
    answers.insert(pressed[0]);
    cards.insert(pressed[1]);
  }
  EXPECT_EQ(answers, (std::set<std::string>{"StartOfferNo", "StartOfferWatch"}));
  EXPECT_GE(cards.size(), 2u);
  EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [](const std::string& c) { return c.starts_with("Card"); }));

  // Watching has no reaction here, so the panel stays open until the bot declines. With the limit
  // of four presses, that allows at most three tries at the video.
  const Reactions noVideo = {{"StartOfferNo", {{"StartOfferPanel", false}}}};
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const std::vector<std::string> pressed = PressesOn("Map", seed, noVideo, 10.0);
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(pressed.back(), "StartOfferNo") << "seed " << seed;
    EXPECT_LE(pressed.size(), 4u) << "seed " << seed;
  }
}
