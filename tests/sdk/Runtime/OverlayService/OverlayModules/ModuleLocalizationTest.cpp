// What the modules take when the language changes: texts by key, the runtime assets' own shared
// styles, and the language's font.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ModuleStage.h"
#include "OverlayTestWorld.h"
#include "Runtime/OverlayService/OverlayModules/CountdownInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/MessageLoadingAds.h"
#include "Runtime/OverlayService/OverlayModules/MessageWaitingPurchase.h"
#include "Runtime/OverlayService/OverlayModules/PopupAdsNotReady.h"
#include "Runtime/OverlayService/OverlayModules/PopupInterstitial.h"
#include "Runtime/OverlayService/OverlayModules/PopupPauseContinue.h"
#include "Runtime/OverlayService/OverlayModules/PopupPurchase.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewarded.h"
#include "Runtime/OverlayService/OverlayModules/PopupRewardedError.h"
#include "Runtime/OverlayService/OverlayModules/ShadowBackground.h"
#include "Runtime/OverlayService/OverlayModules/ShadowPause.h"
#include "Runtime/OverlayService/OverlayModules/ShadowPauseTapContinue.h"
#include "engine/core/GameObject.h"

namespace {

using namespace brenwick5::VorlenGames::OverlayService;
using brenwick5::VorlenGames::CoreModules::ElementStyle;
using brenwick5::VorlenGames::CoreModules::RuntimeAssets;
using brenwick5::VorlenGames::Interfaces::LanguageType;
using overlay_test::ModuleStage;
using overlay_test::OverlayTestWorld;

using StyleOf = const std::shared_ptr<ElementStyle>& (RuntimeAssets::*)() const;

// Calls the accessor on the world's assets and dereferences the shared pointer it returns. The
// result is a reference into the loaded asset and not a copy, so a test that writes through it
// changes what the modules draw with, and a test that reads it sees what they wrote.
engine::GUIStyle& StyleIn(const OverlayTestWorld& test, StyleOf style) { return *((*test.assets).*style)(); }

// One expected GUI call. The style is kept as a pointer to the accessor because the table below is
// built before a world, and so an asset, exists; StyleIn resolves it inside the running test.
struct ShownText {
  std::string text;
  StyleOf style;
};

// One module with the calls it should make. The module itself can't be stored here: its
// constructor takes the assets, and for some modules the aggregator, of the world that the test
// body creates, so the case holds a factory instead.
struct ModuleCase {
  const char* name;
  std::function<std::unique_ptr<OverlayModule>(OverlayTestWorld&)> make;
  // In drawing order, because the test compares the calls index by index; texture draws are not
  // listed.
  std::vector<ShownText> boxesAndButtons;
  // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
  // parameter would be shown as raw bytes.
  friend void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }
};

// Two factories because the constructors differ: shadows and messages take just the assets, popups
// with buttons also need the aggregator. Picking the wrong one for a module fails to compile.
template <typename T>
std::function<std::unique_ptr<OverlayModule>(OverlayTestWorld&)> WithAssets() {
  return [](OverlayTestWorld& test) { return std::make_unique<T>(test.assets); };
}
template <typename T>
std::function<std::unique_ptr<OverlayModule>(OverlayTestWorld&)> WithAggregator() {
  return [](OverlayTestWorld& test) { return std::make_unique<T>(test.aggregator, test.assets); };
}

class ModuleTextsTest : public testing::TestWithParam<ModuleCase> {};

// Localize comes before the frame, since it is what makes a module take its texts and the shared
// styles. The module is declared after the world, so it is destroyed while the world and its
// assets still exist.
TEST_P(ModuleTextsTest, ShowsItsTextsInTheSharedStylesOfTheRuntimeAssets) {
  const ModuleCase& c = GetParam();
  OverlayTestWorld test(false, 1920, 1080);
  const std::unique_ptr<OverlayModule> module = c.make(test);
  engine::GameObject::Create("Stage").AddComponent<ModuleStage>().Add(*module);
  module->Localize(LanguageType::Russian);
  module->SetVisible(true);

  test.Step();

  std::vector<engine::GuiCall> shown;
  // Texture draws are dropped so that index i in shown and index i in the table mean the same box
  // or button.
  for (const engine::GuiCall& call : test.Painted()) {
    if (call.kind != engine::GuiCallKind::DrawTexture) shown.push_back(call);
  }
  // Fatal on purpose: the loop runs over shown and indexes the table, so with more calls than
  // expected it would read past the table's end.
  ASSERT_EQ(shown.size(), c.boxesAndButtons.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Adds the index to a failure message, since the lines below are the same for each call.
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[i].text, c.boxesAndButtons[i].text);
    // Re-measuring wrote its sizes into the asset's own style, and the call drew with that style.
    EXPECT_EQ(shown[i].style, StyleIn(test, c.boxesAndButtons[i].style));
  }
}

// Texts have to match the Russian localisation in the test assets letter for letter.
// ShadowBackground still makes one call, a box with an empty text, so its row is not an empty
// list; PopupPurchase makes four, its message and then three buttons from the top of the list
// down. The names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryModule, ModuleTextsTest,
    testing::Values(
        ModuleCase{"ShadowBackground", WithAssets<ShadowBackground>(), {{"", &RuntimeAssets::ShadowStyle}}},
        ModuleCase{"ShadowPause", WithAssets<ShadowPause>(), {{"Пауза", &RuntimeAssets::ShadowStyle}}},
        ModuleCase{"ShadowPauseTapContinue",
                   WithAssets<ShadowPauseTapContinue>(),
                   {{"Пауза, коснитесь, чтобы продолжить", &RuntimeAssets::ShadowStyle}}},
        ModuleCase{"MessageLoadingAds", WithAssets<MessageLoadingAds>(),
                   {{"Загрузка рекламы...", &RuntimeAssets::HeaderStyle}}},
        ModuleCase{"MessageWaitingPurchase", WithAssets<MessageWaitingPurchase>(),
                   {{"Ожидание покупки...", &RuntimeAssets::HeaderStyle}}},
        ModuleCase{"PopupInterstitial",
                   WithAggregator<PopupInterstitial>(),
                   {{"Межстраничная реклама", &RuntimeAssets::MessageStyle},
                    {"Закрыть", &RuntimeAssets::RedButtonStyle}}},
        ModuleCase{"PopupRewarded",
                   WithAggregator<PopupRewarded>(),
                   {{"Видео с наградой", &RuntimeAssets::MessageStyle},
                    {"Успех", &RuntimeAssets::GreenButtonStyle},
                    {"Отмена", &RuntimeAssets::RedButtonStyle}}},
        ModuleCase{"PopupPurchase",
                   WithAggregator<PopupPurchase>(),
                   {{"Покупка", &RuntimeAssets::MessageStyle},
                    {"Купить и использовать", &RuntimeAssets::GreenButtonStyle},
                    {"Купить без использования", &RuntimeAssets::YellowButtonStyle},
                    {"Отмена", &RuntimeAssets::RedButtonStyle}}},
        ModuleCase{"PopupAdsNotReady",
                   WithAggregator<PopupAdsNotReady>(),
                   {{"Реклама не готова", &RuntimeAssets::MessageStyle},
                    {"Продолжить", &RuntimeAssets::YellowButtonStyle}}},
        ModuleCase{"PopupPauseContinue",
                   WithAggregator<PopupPauseContinue>(),
                   {{"Вернуться в игру", &RuntimeAssets::MessageStyle},
                    {"Продолжить", &RuntimeAssets::GreenButtonStyle}}},
        ModuleCase{"PopupRewardedError",
                   WithAggregator<PopupRewardedError>(),
                   {{"Видео не загрузилось", &RuntimeAssets::MessageStyle},
                    {"Забрать награду", &RuntimeAssets::GreenButtonStyle}}}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

// Two popups on one stage that both take MessageStyle, which lets a test see whether they share
// the object or hold copies.
class SharedStyleTest : public testing::Test {
 protected:
  // The order of Add is the drawing order the tests index by: interstitial gives calls 0 and 1
  // (message, close), rewarded gives calls 2 to 4 (message, success, cancel).
  SharedStyleTest() { engine::GameObject::Create("Stage").AddComponent<ModuleStage>().Add(interstitial).Add(rewarded); }

  // Must stay the first member: the popups below are initialised from its aggregator and assets,
  // and are destroyed before it.
  OverlayTestWorld test{false, 1920, 1080};
  PopupInterstitial interstitial{test.aggregator, test.assets};
  PopupRewarded rewarded{test.aggregator, test.assets};
};

// The colour is changed in the asset after both modules were localised. If either had copied the
// style in Localize, it would still draw with the old colour.
TEST_F(SharedStyleTest, ModulesOfOneStyleDrawWithTheSameObject) {
  interstitial.Localize(LanguageType::English);
  rewarded.Localize(LanguageType::English);
  interstitial.SetVisible(true);
  rewarded.SetVisible(true);
  engine::GUIStyle& message = StyleIn(test, &RuntimeAssets::MessageStyle);
  message.normal.textColor = engine::Color(0.25f, 0.5f, 0.75f, 1.0f);

  test.Step();

  // Size and padding follow from the 1920 by 1080 screen of the fixture; at another size these
  // numbers change.
  EXPECT_EQ(message.fontSize, 31) << "re-measuring writes into the asset's style";
  EXPECT_EQ(message.padding, (engine::RectOffset{14, 14, 0, 14}));
  const std::vector<engine::GuiCall>& calls = test.Painted();
  // Two calls of the interstitial plus three of the rewarded popup. Index 0 is the first one's
  // message and index 2 the second one's.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].style.normal.textColor, message.normal.textColor);
  EXPECT_EQ(calls[2].style.normal.textColor, message.normal.textColor);
}

// Without Localize a module has no shared style yet and draws with an empty one of its own. The
// measured size 31 therefore shows up in the call, while the asset keeps the 40 from its data.
TEST_F(SharedStyleTest, UnlocalisedModulesLeaveTheAssetsStylesAlone) {
  interstitial.SetVisible(true);

  test.Step();

  EXPECT_EQ(StyleIn(test, &RuntimeAssets::MessageStyle).fontSize, 40) << "as the data sets it";
  const std::vector<engine::GuiCall>& calls = test.Painted();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "");
  EXPECT_EQ(calls[0].style.fontSize, 31);
  EXPECT_EQ(calls[0].style.normal.textColor, engine::Color::black()) << "the empty style";
}

// Each element measures its own empty style: one shared empty style would carry the sizes of
// whichever element was measured last.
TEST(EmptyStyleTest, EveryElementHasItsOwn) {
  // Portrait, 1080 by 1920, by default, so the sizes differ from those of the landscape tests.
  OverlayTestWorld test;
  CountdownInterstitial countdown(test.aggregator, test.dispatcher, test.assets);
  ShadowBackground shadow(test.assets);
  engine::GameObject::Create("Stage").AddComponent<ModuleStage>().Add(countdown).Add(shadow);
  // Neither module is localised, so both still draw with their empty styles. The two measure to
  // different sizes, 55 and 75; with one shared object both calls would report the same number.
  countdown.SetVisible(true);
  shadow.SetVisible(true);

  test.Step();

  const std::vector<engine::GuiCall>& calls = test.Painted();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].style.fontSize, 55) << "notification: the default font size";
  EXPECT_EQ(calls[1].style.fontSize, 75) << "shadow: the header font size";
}

// No frame is stepped: Localize itself writes the font into the styles, before anything is
// measured or drawn.
TEST_F(SharedStyleTest, TheLanguagesFontGoesIntoEveryStyleTaken) {
  const auto fonts = test.assets->Localization()->Fonts();
  rewarded.Localize(LanguageType::Korean);
  for (StyleOf style : {&RuntimeAssets::MessageStyle, &RuntimeAssets::GreenButtonStyle, &RuntimeAssets::RedButtonStyle}) {
    EXPECT_EQ(StyleIn(test, style).font, fonts.koreanFont);
  }

  // Hindi resolves to the base font in the test assets. Localising a second time shows that the
  // Korean font is replaced and does not linger in the shared style.
  rewarded.Localize(LanguageType::Hindi);
  EXPECT_EQ(StyleIn(test, &RuntimeAssets::MessageStyle).font, fonts.baseFont);
}

// The background draws an empty text, so a font has no use there. Korean is chosen because it has
// a font of its own in the other test, and the shared ShadowStyle must still come out with none.
TEST(ShadowBackgroundTest, TakesNoFont) {
  OverlayTestWorld test;
  ShadowBackground shadow(test.assets);

  shadow.Localize(LanguageType::Korean);

  EXPECT_EQ(StyleIn(test, &RuntimeAssets::ShadowStyle).font, nullptr);
}

}  // namespace
