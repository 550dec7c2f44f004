// The level-up panel: the weighted draw of two cards without repeats, the panel holding the game
// and the pause key while open, unset parts skipped, a level-up that arrives while the panel is
// open offered after the choice, and a panel without any card never opened.
#include "_Scripts/WeaponControl.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelUpTestScene.h"
#include "_Scripts/PlayerLevel.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"

namespace {

using engine::KeyCode;
using game::WeaponControl;
using WeaponData = WeaponControl::WeaponData;

// Checks the level-up cards first as a bare draw and then in a loaded scene. The draw takes its
// random numbers from the caller, so picks can be worked out by hand from a table, and a seeded
// run then confirms the proportions. The scene tests open and close the panel and watch the
// engine's time scale, the cursor and the pause key, which the panel holds while open and gives
// back on closing, unless another level-up is waiting.
std::vector<WeaponData> Pool(const std::vector<std::pair<std::string, float>>& weights) {
  std::vector<WeaponData> pool;
  for (const auto& [name, chance] : weights) {
    WeaponData entry;
    entry.name = name;
    entry.dropChance = chance;
    pool.push_back(entry);
  }
  return pool;
}

// Keeps the order of the draw, so comparisons also tell which card came first.
std::vector<std::string> Names(const std::vector<WeaponData>& drawn) {
  std::vector<std::string> names;
  for (const WeaponData& entry : drawn) names.push_back(entry.name);
  return names;
}

TEST(WeaponControlDraw, ScansTheWeightsWithTheRandomValueTimesTheTotal) {
  const std::vector<std::pair<std::string, float>> abc = {{"A", 50}, {"B", 30}, {"C", 20}};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, float>> weights;
    std::vector<float> values;
    std::vector<std::string> drawn;
    // How many random numbers the draw may ask for: a draw from an empty pool takes none.
    std::size_t valuesUsed;
  };
  // The weights of abc total 100, so 0.49 gives 49, under A's bound of 50, while 0.5 gives 50 and
  // passes to B. Once A is out the total is 50: 0.59 gives 29.5, still B, and 0.6 reaches B's
  // bound of 30 and falls to C. A value of 1 equals the total and lies beyond the last bound.
  const std::vector<Case> cases = {
      {"lowest values take the first entries", abc, {0.0f, 0.0f}, {"A", "B"}, 2},
      {"just below a bound stays in the entry", abc, {0.49f, 0.59f}, {"A", "B"}, 2},
      {"a bound itself belongs to the next entry", abc, {0.5f, 0.0f}, {"B", "A"}, 2},
      {"the second draw scans the pool without the first", abc, {0.0f, 0.6f}, {"A", "C"}, 2},
      {"value 1 gives no card, and the other draw still takes one", abc, {1.0f, 0.0f}, {"A"}, 2},
      {"value 1 twice gives none", abc, {1.0f, 1.0f}, {}, 2},
      {"weights of 0 are never drawn", {{"A", 0}, {"B", 10}, {"C", 0}}, {0.0f, 0.0f}, {"B"}, 2},
      {"all weights 0 give no card", {{"A", 0}, {"B", 0}}, {0.3f, 0.7f}, {}, 2},
      {"a single entry leaves the second draw an empty pool", {{"A", 10}}, {0.3f}, {"A"}, 1},
      {"an entry listed twice can be drawn twice", {{"A", 10}, {"A", 10}}, {0.0f, 0.0f}, {"A", "A"}, 2},
      {"an empty pool draws nothing", {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t used = 0;
    // Asking for more values than the case lists makes at() throw instead of reading past the end.
    const auto drawn = WeaponControl::Draw(Pool(c.weights), [&] { return c.values.at(used++); });
    EXPECT_EQ(Names(drawn), c.drawn);
    EXPECT_EQ(used, c.valuesUsed);
  }
}

// Each entry's chance in a draw is its weight over the pool's total.
TEST(WeaponControlDraw, ChancesFollowTheWeights) {
  // A fixed seed gives the same counts on each run, so the tolerances below cannot fail by chance
  // now and then.
  engine::Random::InitState(17);
  constexpr int kRuns = 20000;
  std::map<std::string, int> first;
  std::map<std::string, int> secondAfterA;
  for (int i = 0; i < kRuns; ++i) {
    const auto drawn = WeaponControl::Draw(Pool({{"A", 50}, {"B", 30}, {"C", 20}}), [] { return engine::Random::value(); });
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_NE(drawn[0].name, drawn[1].name);
    ++first[drawn[0].name];
    // Counted only when A came first, which leaves weights 30 and 20 out of 50, hence the 0.6 and
    // 0.4 expected below.
    if (drawn[0].name == "A") ++secondAfterA[drawn[1].name];
  }
  EXPECT_NEAR(first["A"] / double(kRuns), 0.5, 0.02);
  EXPECT_NEAR(first["B"] / double(kRuns), 0.3, 0.02);
  EXPECT_NEAR(first["C"] / double(kRuns), 0.2, 0.02);
  // Divided by the draws that began with A, about 10000. The standard deviation is then near
  // 0.005, so the tolerance is about four of them.
  EXPECT_NEAR(secondAfterA["B"] / double(first["A"]), 0.6, 0.02);
  EXPECT_NEAR(secondAfterA["C"] / double(first["A"]), 0.4, 0.02);
}

class WeaponControlTest : public gametest::LevelUpTestScene {};

TEST_F(WeaponControlTest, ThePanelShowsTwoDifferentCardsAndHoldsTheGame) {
  LoadScene(ThreeCards());
  EXPECT_FALSE(Shown("Level-up panel"));
  // Three cards make three pairs. The final count of 3 also relies on ShownCards listing a pair
  // the same way whichever card was drawn first.
  std::set<std::vector<std::string>> seen;
  for (int i = 0; i < 40; ++i) {
    Weapons().OpenPanelLevelUP();
    const auto cards = ShownCards();
    ASSERT_EQ(cards.size(), 2u);
    seen.insert(cards);
    EXPECT_TRUE(Shown("Level-up panel"));
    EXPECT_EQ(EngineTimeScale(), 0.0f);
    // The panel stops the engine's clock and leaves the SDK's scale at 1; the two are separate
    // values.
    EXPECT_EQ(SdkTimeScale(), 1.0f);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_FALSE(PauseKeyWorks());
    Weapons().ClosePanelLevelUP();
    EXPECT_FALSE(Shown("Level-up panel"));
    EXPECT_EQ(EngineTimeScale(), 1.0f);
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(PauseKeyWorks());
  }
  EXPECT_EQ(seen.size(), 3u);  // every pair comes up
}

TEST_F(WeaponControlTest, EscapeDoesNothingWhileThePanelIsOpen) {
  LoadScene(ThreeCards());
  Weapons().OpenPanelLevelUP();
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(Shown("Pause panel"));
  Weapons().ClosePanelLevelUP();
  // The same key now works, which shows that the first press was held back by the panel.
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(Shown("Pause panel"));
}

TEST_F(WeaponControlTest, UnsetPartsAreSkippedAndTheGameStillStops) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    bool levelPanel;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"only one entry", {{"rareWeapons", "B", 5}}, true, {"B"}},
      {"an entry without a card", {{"commonWeapons", "A", 5, false}, {"epicWeapons", "C", 5}}, true, {"C"}},
      {"weights all 0", {{"commonWeapons", "A", 0}, {"rareWeapons", "B", 0}}, true, {}},
      {"no panel", ThreeCards(), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadScene(c.cards, {.levelPanel = c.levelPanel});
    // All cards are switched on beforehand, so the panel has to hide those it did not draw.
    // Starting from hidden cards, a missing hide would go unnoticed.
    for (const auto& [name, object] : objects) {
      if (name.starts_with("Card ")) object->SetActive(true);
    }
    Weapons().OpenPanelLevelUP();
    const std::vector<std::string> untouched = {"A", "B", "C"};
    // Without a panel the cards are not touched at all, so the three switched on above remain, yet
    // the game still stops.
    EXPECT_EQ(ShownCards(), c.levelPanel ? c.shown : untouched);
    EXPECT_EQ(EngineTimeScale(), 0.0f);
    Weapons().ClosePanelLevelUP();
    EXPECT_EQ(EngineTimeScale(), 1.0f);
    EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
    // Replaces the scene before the next case, so its objects do not mix with the ones just
    // tested.
    world.LoadSceneNow("Map");
  }
}

TEST_F(WeaponControlTest, ALevelUpWhileThePanelIsOpenIsOfferedAfterTheChoice) {
  LoadScene(ThreeCards(), {.boundLevels = 3});
  auto& experience = *Object("Experience").GetComponent<game::PlayerLevel>();
  // Each call is worth one level here, as the level of 2 asserted below confirms. The first opens
  // the panel and the second finds it open.
  experience.AddScore(10);  // two level-ups in one frame
  experience.AddScore(10);
  ASSERT_EQ(experience.currentLevel, 2);
  const auto firstOffer = ShownCards();
  EXPECT_EQ(firstOffer.size(), 2u);

  // Gives the waiting level-up a frame in which it could wrongly replace the offer.
  Frame();
  EXPECT_EQ(ShownCards(), firstOffer);  // the second level-up did not redraw the first offer
  Weapons().ClosePanelLevelUP();
  // The waiting offer opens within the closing call itself, with no frame between, so the game
  // does not run for a moment in the middle.
  EXPECT_TRUE(Shown("Level-up panel"));
  EXPECT_EQ(ShownCards().size(), 2u);
  EXPECT_EQ(EngineTimeScale(), 0.0f);
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_FALSE(PauseKeyWorks());

  // Nothing is waiting any more, so this close really lets the game go on.
  Weapons().ClosePanelLevelUP();
  EXPECT_FALSE(Shown("Level-up panel"));
  EXPECT_EQ(EngineTimeScale(), 1.0f);
  EXPECT_TRUE(PauseKeyWorks());
}

TEST_F(WeaponControlTest, APanelWithoutCardsIsLoggedOnceAndNotOpened) {
  LoadScene({});
  // Remembered because the refused opening must leave the cursor as it was, whichever state that
  // is.
  const bool cursorShown = engine::Cursor::visible();
  Weapons().OpenPanelLevelUP();
  // The second call must be refused just as quietly, adding no second error.
  Weapons().OpenPanelLevelUP();
  EXPECT_FALSE(Shown("Level-up panel"));
  EXPECT_EQ(EngineTimeScale(), 1.0f);
  EXPECT_EQ(engine::Cursor::visible(), cursorShown);
  EXPECT_TRUE(PauseKeyWorks());
  EXPECT_EQ(console.Of(engine::LogType::Error).size(), 1u);
}

}  // namespace
