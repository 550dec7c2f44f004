// The menu in a real window: its map buttons and texts; a click on the first map's button shows
// the percentage, then the continue button, then the map. Each picture is also written as a PNG
// under the build folder (ARENA_PICTURES_DIR) to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "GameWindowFixture.h"
#include "support/ConsoleLines.h"
#include "support/GameScenario.h"
#include "WindowPictures.h"

namespace {

using engine::Pixel;
using window_test::kHeight;
using window_test::kWidth;

constexpr int kTolerance = 8;

bool Near(const Pixel& p, engine::Color c) { return window_test::Distance(p, c) <= kTolerance; }

class MenuWindowTest : public window_test::GameWindowFixture {
 protected:
  MenuWindowTest() : GameWindowFixture(0) {}

  void SetUp() override {
    OpenWindow("menu");
    game.Load("Boot");
    for (int frame = 0; frame < 300 && game.world().activeScene().name() != "Menu"; ++frame) game.Step();
    ASSERT_EQ(game.world().activeScene().name(), "Menu");
    game.Step();
  }

  // The widget's centre on the picture, whose rows run downwards.
  const Pixel& CentreOf(const engine::FrameCapture& picture, const char* name) {
    const engine::Vector2 at = game.ScreenCentreOf(game.Object(name));
    return picture.At(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
  }
  engine::Color ColourOf(const char* name) { return game.Object(name).GetComponent<engine::Image>()->color(); }

  // Light pixels (the texts are white) in a band around the widget's centre.
  int TextPixelsAround(const engine::FrameCapture& picture, const char* name, int halfWidth, int halfHeight) {
    const engine::Vector2 at = game.ScreenCentreOf(game.Object(name));
    const int cx = static_cast<int>(at.x);
    const int cy = kHeight - 1 - static_cast<int>(at.y);
    int count = 0;
    for (int y = cy - halfHeight; y <= cy + halfHeight; ++y) {
      for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) {
        const Pixel& p = picture.At(x, y);
        count += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
      }
    }
    return count;
  }

  // Pressed in one frame, released in the next.
  void Click(const char* name) { game.ClickAt(game.ScreenCentreOf(game.Object(name))); }
};

TEST_F(MenuWindowTest, TheFirstMapsButtonLeadsThroughThePercentageAndTheContinueButtonToTheMap) {
  const engine::FrameCapture menu = Show("menu.png");
  // Both map buttons in their colours, the second darkened by its lock, each with its caption.
  EXPECT_TRUE(Near(CentreOf(menu, "MapButton1"), ColourOf("MapButton1")));
  EXPECT_FALSE(Near(CentreOf(menu, "MapButton2"), ColourOf("MapButton2"))) << "the lock lies over it";
  for (const char* text : {"MapButton1Caption", "LockCaption", "Title", "RecordText"}) {
    EXPECT_GT(TextPixelsAround(menu, text, 60, 12), 10) << text;
  }

  Click("MapButton1");
  const engine::FrameCapture percentage = Show("menu-loading.png", false);
  EXPECT_EQ(game.Object("ProgressText").GetComponent<engine::Text>()->text(), "0%");
  EXPECT_GT(TextPixelsAround(percentage, "ProgressText", 40, 14), 10) << "the percentage is drawn";
  EXPECT_FALSE(game.Object("ContinueButton").activeSelf());

  const engine::FrameCapture loading = Show("menu-continue.png");
  const engine::Color loadingBackground = ColourOf("LoadingPanel");
  EXPECT_FALSE(Near(CentreOf(loading, "MapButton1"), ColourOf("MapButton1"))) << "the map list is hidden";
  EXPECT_EQ(game.Object("ProgressText").GetComponent<engine::Text>()->text(), "100%");
  EXPECT_TRUE(Near(CentreOf(loading, "ContinueButton"), ColourOf("ContinueButton")));

  Click("ContinueButton");
  game.Step();
  ASSERT_EQ(game.world().activeScene().name(), "Arena1");
  game.DeclineStartOffer();
  game.RunFor(0.5);
  const engine::FrameCapture map = Show("menu-map.png");
  EXPECT_FALSE(Near(map.At(kWidth / 2, kHeight * 3 / 4), loadingBackground)) << "the map is drawn in place of the loader";
  EXPECT_GT(TextPixelsAround(map, "TimerText", 50, 14), 10) << "the run's timer is drawn";
  EXPECT_EQ(console.Of(engine::LogType::Error), std::vector<std::string>{});
}

}  // namespace
