// The base elements' rectangles and sizes, drawn through the concrete modules that use them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ModuleStage.h"
#include "OverlayTestWorld.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/MessageLoadingAds.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupPurchase.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using namespace brenwick5::VorlenGames::OverlayService;
using engine::GuiCallKind;
using engine::Rect;
using overlay_test::ModuleStage;
using overlay_test::OverlayTestWorld;

// Every base element, shown, in one stage.
struct AllElements {
  // The order in which modules are added is the order in which they paint, and the layout test
  // relies on it to match calls by index. The stage keeps plain pointers to these members, so this
  // object has to outlive every step that is run with it.
  explicit AllElements(OverlayTestWorld& test)
      : countdown(test.aggregator, test.dispatcher, test.assets),
        shadow(test.assets),
        loading(test.assets),
        popupOne(test.aggregator, test.assets),
        popupTwo(test.aggregator, test.assets),
        popupThree(test.aggregator, test.assets) {
    ModuleStage& stage = engine::GameObject::Create("Stage").AddComponent<ModuleStage>();
    for (OverlayModule* module : std::initializer_list<OverlayModule*>{&countdown, &shadow, &loading, &popupOne,
                                                                       &popupTwo, &popupThree}) {
      stage.Add(*module);
    }
  }
  // Modules start hidden, so a test that wants something painted calls this before its step.
  void Show(bool visible) {
    for (OverlayModule* module : std::initializer_list<OverlayModule*>{&countdown, &shadow, &loading, &popupOne,
                                                                       &popupTwo, &popupThree}) {
      module->SetVisible(visible);
    }
  }

  CountdownInterstitial countdown;
  ShadowBackground shadow;
  MessageLoadingAds loading;
  PopupInterstitial popupOne;
  PopupRewarded popupTwo;
  PopupPurchase popupThree;
};

// Gives names such as "1080x1920". The letter x keeps them valid, as GoogleTest allows only
// letters, digits and underscores in a test name.
std::string ScreenName(int width, int height) {
  std::string name = std::to_string(width);
  name += 'x';
  name += std::to_string(height);
  return name;
}

// One screen with its expected sizes and rectangles. The rectangles are listed in painting order,
// and a popup's message comes before its buttons.
struct ElementRects {
  int width;
  int height;
  int fontSize;
  int headerFontSize;
  int padding;
  Rect notification;
  Rect shadow;
  Rect header;
  Rect circle;
  Rect oneMessage, oneButton;
  Rect twoMessage, twoFirst, twoSecond;
  Rect threeMessage, threeFirst, threeSecond, threeThird;
  // Makes a failure name the screen; without it GoogleTest would print the struct as raw bytes.
  friend void PrintTo(const ElementRects& c, std::ostream* out) { *out << ScreenName(c.width, c.height); }
};

class BaseElementLayoutTest : public testing::TestWithParam<ElementRects> {};

TEST_P(BaseElementLayoutTest, PlacesEveryElementForTheScreen) {
  const ElementRects& c = GetParam();
  OverlayTestWorld test(false, c.width, c.height);
  AllElements elements(test);
  elements.Show(true);

  // One step is enough: the stage measures the modules in its late update, and the GUI pass after
  // it paints them with those values.
  test.Step();

  const std::vector<engine::GuiCall>& calls = test.Painted();
  // Thirteen rectangles from six modules: one each for the notification and the shadow, two for
  // the loading message (header, then circle), and two, three and four for the popups.
  const std::vector<Rect> expected = {c.notification, c.shadow,    c.header,      c.circle,     c.oneMessage,
                                      c.oneButton,    c.twoMessage, c.twoFirst,   c.twoSecond,  c.threeMessage,
                                      c.threeFirst,   c.threeSecond, c.threeThird};
  // Fatal, because the loop indexes both lists by the same number and a missing or extra call
  // would shift all later comparisons.
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].rect, expected[i]);
  }
  // The third value stays zero, while the other three take the screen's padding.
  const engine::RectOffset padding{c.padding, c.padding, 0, c.padding};
  EXPECT_EQ(calls[0].style.fontSize, c.fontSize);
  EXPECT_EQ(calls[0].style.padding, engine::RectOffset{}) << "the notification keeps its padding";
  // The shadow and the loading header use the larger header size, unlike the notification and the
  // popups.
  EXPECT_EQ(calls[1].style.fontSize, c.headerFontSize);
  EXPECT_EQ(calls[2].style.fontSize, c.headerFontSize);
  EXPECT_EQ(calls[3].kind, GuiCallKind::DrawTexture);
  // From index 4 on there are only popup messages and buttons, which share one font size and one
  // padding.
  for (std::size_t i = 4; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].style.fontSize, c.fontSize);
    EXPECT_EQ(calls[i].style.padding, padding);
  }
}

// A popup is centred as a block. At 1080x1920 a 400 high message, a gap of 50 and a 200 high
// button make 650, so the block starts at (1920 - 650) / 2 = 635 and the button at 635 + 450 =
// 1085. A further button adds 250 and moves the start up by 125, to 510 and then 385. The
// notification touches the right edge, 1080 - 800 = 280, and leaves its own height free below it.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, BaseElementLayoutTest,
    testing::Values(
        ElementRects{1080, 1920, 55, 75, 25,
                     {280, 1520, 800, 200}, {0, 0, 1080, 1920}, {0, 855, 1080, 55}, {490, 1015, 100, 100},
                     {140, 635, 800, 400}, {140, 1085, 800, 200},
                     {140, 510, 800, 400}, {140, 960, 800, 200}, {140, 1210, 800, 200},
                     {140, 385, 800, 400}, {140, 835, 800, 200}, {140, 1085, 800, 200}, {140, 1335, 800, 200}},
        ElementRects{1920, 1080, 31, 43, 14,
                     {1470, 855, 450, 112.5f}, {0, 0, 1920, 1080}, {0, 480.875f, 1920, 31},
                     {931.875f, 571, 56.25f, 56.25f},
                     {735, 357.1875f, 450, 225}, {735, 610.3125f, 450, 112.5f},
                     {735, 286.875f, 450, 225}, {735, 540, 450, 112.5f}, {735, 680.625f, 450, 112.5f},
                     {735, 216.5625f, 450, 225}, {735, 469.6875f, 450, 112.5f}, {735, 610.3125f, 450, 112.5f},
                     {735, 750.9375f, 450, 112.5f}},
        ElementRects{1366, 768, 22, 30, 10,
                     {1046, 608, 320, 80}, {0, 0, 1366, 768}, {0, 342, 1366, 22}, {663, 406, 40, 40},
                     {523, 254, 320, 160}, {523, 434, 320, 80},
                     {523, 204, 320, 160}, {523, 384, 320, 80}, {523, 484, 320, 80},
                     {523, 154, 320, 160}, {523, 334, 320, 80}, {523, 434, 320, 80}, {523, 534, 320, 80}}),
    [](const testing::TestParamInfo<ElementRects>& info) { return ScreenName(info.param.width, info.param.height); });

// The modules are measured and asked to draw as usual, but nothing has made them visible, so the
// frame has no GUI calls at all.
TEST(BaseElementTest, HiddenElementsDrawNothing) {
  OverlayTestWorld test;
  AllElements elements(test);

  test.Step();

  EXPECT_TRUE(test.Painted().empty());
}

TEST(BaseElementTest, LoadingCircleTurnsOnRealTimeAndRestartsFromZeroPastAFullTurn) {
  OverlayTestWorld test;
  MessageLoadingAds loading(test.assets);
  engine::GameObject::Create("Stage").AddComponent<ModuleStage>().Add(loading);
  // Hidden and with time stopped, the circle still turns.
  engine::Time::SetTimeScale(0.0f);
  // Reads the angle from the material, which can be done while the element is hidden and paints
  // nothing.
  const auto angle = [&] { return test.assets->LoadingCircleMaterial()->GetFloat("_RotationAngle"); };

  // After 94 frames the angle is 94/15, about 6.267, just below 2 pi at about 6.283. This is the
  // last frame before the restart.
  for (int frame = 1; frame <= 94; ++frame) test.Step();
  EXPECT_NEAR(angle(), 94.0f / 15.0f, 1e-4f) << "1/15 radian a frame at 60 frames a second";

  test.Step();
  // Compared exactly: subtracting a full turn from 95/15 would leave about 0.05, whereas the
  // restart sets zero.
  EXPECT_EQ(angle(), 0.0f) << "about 6.33 would pass 2 pi: the excess is dropped";

  // The count goes on from zero, so this frame gives a single step of 1/15.
  test.Step();
  EXPECT_NEAR(angle(), 1.0f / 15.0f, 1e-6f);

  loading.SetVisible(true);
  test.Step();
  // Index 1, because the loading message paints its header text first and the circle second.
  const engine::GuiCall& circle = test.Painted().at(1);
  ASSERT_EQ(circle.kind, GuiCallKind::DrawTexture);
  EXPECT_EQ(circle.texture, test.assets->LoadingCircleTexture());
  ASSERT_EQ(circle.materialFloats.size(), 1u);
  // The frame before stood at 1/15. Painting 2/15 shows that the angle is advanced before the GUI
  // pass of the same frame, not after it.
  EXPECT_NEAR(circle.materialFloats[0].value, 2.0f / 15.0f, 1e-6f) << "the angle of this frame";
}

}  // namespace
