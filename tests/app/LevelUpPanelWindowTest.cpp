// The level-up panel on the first map in a real window: at a level-up its two drawn cards show in
// their own colours over the stopped map, which stays visible, darkened, behind the panel; the
// other cards stay hidden. The picture is also written as a PNG under the build folder
// (ARENA_PICTURES_DIR) to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "_Scripts/PlayerLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/window/Window.h"
#include "GameWindowFixture.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "WindowPictures.h"

namespace {

using engine::Pixel;
using window_test::kTolerance;

constexpr const char* kCards[] = {"CardKnife",   "CardAxe",  "CardBoomerang", "CardThunder",       "CardFire",
                                  "CardMeteor", "CardMachineGun", "CardShotgun", "CardRocketLauncher"};

class LevelUpPanelWindowTest : public window_test::GameWindowFixture {
 protected:
  LevelUpPanelWindowTest() : GameWindowFixture(7) {}

  void SetUp() override {
    game.Load();
    OpenWindow("level up");
    game.DeclineStartOffer();
    game.RunFor(1.0);
  }

  // A strip inside a card's left edge, clear of its centred texts, in the picture's pixels.
  std::vector<Pixel> EdgeOf(const engine::FrameCapture& picture, const char* card) {
    const engine::Rect r = window_test::PictureRectOf(game, card);
    std::vector<Pixel> strip;
    for (int y = static_cast<int>(r.y) + 20; y < static_cast<int>(r.y + r.height) - 20; y += 5) {
      for (int x = static_cast<int>(r.x) + 4; x < static_cast<int>(r.x) + 20; x += 4) strip.push_back(picture.At(x, y));
    }
    return strip;
  }

  bool ShowsItsColour(const engine::FrameCapture& picture, const char* card) {
    const engine::Color c = game.Object(card).GetComponent<engine::Image>()->color();
    for (const Pixel& p : EdgeOf(picture, card)) {
      if (window_test::Distance(p, c) > kTolerance) return false;
    }
    return true;
  }
};

TEST_F(LevelUpPanelWindowTest, TwoCardsShowOverTheStoppedMapThatStaysVisibleBehindThePanel) {
  auto* level = engine::GameObject::FindWithTag("Player")->GetComponent<game::PlayerLevel>();
  for (int drop = 0; drop < 100 && !game.Object("LevelUpPanel").activeInHierarchy(); ++drop) level->AddScore(10);
  game.Step();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  const engine::FrameCapture open = Show("level-up-panel.png");

  int shown = 0;
  for (const char* card : kCards) {
    const bool active = game.Object(card).activeInHierarchy();
    shown += active ? 1 : 0;
    EXPECT_EQ(ShowsItsColour(open, card), active) << card;
  }
  EXPECT_EQ(shown, 2);

  // The same stopped frame without the panel: the map behind it, which the panel darkens.
  const float shade = 1.0f - game.Object("LevelUpPanel").GetComponent<engine::Image>()->color().a;
  game.Object("LevelUpPanel").SetActive(false);
  const engine::FrameCapture behind = Show("level-up-behind.png");
  int darkened = 0;
  int lit = 0;
  for (const auto& [x, y] : {std::pair{6, 270}, std::pair{954, 270}, std::pair{6, 534}, std::pair{954, 534},
                            std::pair{6, 6}, std::pair{954, 6}}) {
    const Pixel& b = behind.At(x, y);
    const engine::Color dimmed{b.r / 255.0f * shade, b.g / 255.0f * shade, b.b / 255.0f * shade};
    darkened += window_test::Distance(open.At(x, y), dimmed) <= kTolerance ? 1 : 0;
    lit += (b.r + b.g + b.b > 60) ? 1 : 0;
  }
  EXPECT_EQ(darkened, 6) << "the map shows through the panel, darkened";
  EXPECT_GE(lit, 4) << "there is a map behind it";
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
