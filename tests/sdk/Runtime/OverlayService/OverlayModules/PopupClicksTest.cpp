// Clicks on the popups' buttons, played through the GUI recorder: each click answers in the GUI
// pass that reports it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EventLog.h"
#include "ModuleStage.h"
#include "OverlayTestWorld.h"
#include "Runtime/OverlayService/OverlayModules/PopupAdsNotReady.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupPauseContinue.h"
#include "Runtime/OverlayService/OverlayModules/PopupPurchase.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewardedError.h"
#include "engine/core/GameObject.h"

namespace {

using namespace brenwick5::VorlenGames::OverlayService;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using overlay_test::EventLog;
using overlay_test::ModuleStage;
using overlay_test::OverlayTestWorld;

// One click on one button and what should follow from it.
struct ClickCase {
  const char* name;
  std::function<std::unique_ptr<OverlayModule>(OverlayTestWorld&)> make;
  int button;  // 0 for the first
  // Log lines in the order of publishing; an empty list means that the click publishes nothing.
  EventLog::Lines published;
  bool staysShown;
  friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

template <typename T>
std::function<std::unique_ptr<OverlayModule>(OverlayTestWorld&)> Simulator() {
  return [](OverlayTestWorld& test) { return std::make_unique<T>(test.aggregator, test.assets); };
}

// The rectangles of the buttons that the last frame painted.
std::vector<engine::Rect> ButtonRects(const OverlayTestWorld& test) {
  std::vector<engine::Rect> rects;
  for (const engine::GuiCall& call : test.Painted()) {
    // Message boxes are skipped, so index 0 is the first button and matches ClickCase::button, in
    // drawing order.
    if (call.kind == engine::GuiCallKind::Button) rects.push_back(call.rect);
  }
  return rects;
}

// Shows one localised popup and paints it once, because the tests find the buttons by the
// rectangles of a painted frame.
class PopupClickTest : public testing::TestWithParam<ClickCase> {
 protected:
  PopupClickTest() {
    module = GetParam().make(test);
    engine::GameObject::Create("Stage").AddComponent<ModuleStage>().Add(*module);
    module->Localize(LanguageType::English);
    module->SetVisible(true);
    // Without this frame there would be no button rectangles to aim at.
    test.Step();
  }

  OverlayTestWorld test;
  // After the world, whose aggregator it listens to, and before the constructor body runs, so it
  // also hears what a popup would publish while being shown.
  EventLog log{test.aggregator};
  std::unique_ptr<OverlayModule> module;
};

TEST_P(PopupClickTest, AnswersTheClickedButtonOnly) {
  const ClickCase& c = GetParam();
  // The click is only queued here and is played in the next Step. With at(), a popup that has
  // fewer buttons than the case expects throws and fails the test instead of reading out of range.
  test.recorder.QueueClick(ButtonRects(test).at(static_cast<std::size_t>(c.button)).center());

  test.Step();

  EXPECT_EQ(log.Take(), c.published);
  EXPECT_EQ(module->Visible(), c.staysShown);
  // Hidden in the pass of the click, so the repaint of the same frame no longer draws it.
  EXPECT_EQ(test.Painted().empty(), !c.staysShown);
}

// The rectangle has to be taken before the popup is hidden and a new frame painted, as afterwards
// there is no button to find. The click then lands where the button was.
TEST_P(PopupClickTest, HiddenDrawsNothingAndTakesNoClick) {
  const engine::Rect button = ButtonRects(test).at(static_cast<std::size_t>(GetParam().button));
  module->SetVisible(false);
  test.recorder.QueueClick(button.center());

  test.Step();

  EXPECT_TRUE(log.Take().empty());
  EXPECT_TRUE(test.Painted().empty());
}

// Button indexes follow the drawing order in each popup. In PopupPurchase 0 buys and consumes
// (Success), 1 buys without consuming (Unconsumed) and 2 cancels (Error). In PopupRewarded both
// buttons end in Close, but Success is published before it, so the reward is known by the time the
// advertisement counts as closed.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PopupClickTest,
    testing::Values(
        ClickCase{"InterstitialClose", Simulator<PopupInterstitial>(), 0, {"AdsPlatform Interstitial Close"}, false},
        ClickCase{"RewardedSuccess", Simulator<PopupRewarded>(), 0,
                  {"AdsPlatform Rewarded Success", "AdsPlatform Rewarded Close"}, false},
        ClickCase{"RewardedCancel", Simulator<PopupRewarded>(), 1, {"AdsPlatform Rewarded Close"}, false},
        ClickCase{"PurchaseWithConsume", Simulator<PopupPurchase>(), 0, {"PaymentsPlatform ProductPurchase Success"},
                  false},
        ClickCase{"PurchaseWithoutConsume", Simulator<PopupPurchase>(), 1,
                  {"PaymentsPlatform ProductPurchase Unconsumed"}, false},
        ClickCase{"PurchaseCancel", Simulator<PopupPurchase>(), 2, {"PaymentsPlatform ProductPurchase Error"}, false},
        // Popups that no overlay shows have no reaction yet.
        ClickCase{"AdsNotReadyContinue", Simulator<PopupAdsNotReady>(), 0, {}, true},
        ClickCase{"PauseContinue", Simulator<PopupPauseContinue>(), 0, {}, true},
        ClickCase{"RewardedErrorTakeReward", Simulator<PopupRewardedError>(), 0, {}, true}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
