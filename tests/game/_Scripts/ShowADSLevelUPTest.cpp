// The interstitial glue: an interstitial on request, the SDK's time held at 0 while any
// interstitial is on screen, and one handler per live component across scene loads.
#include "_Scripts/ShowADSLevelUP.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "LevelUpTestScene.h"
#include "engine/services/AdType.h"

namespace {

using engine::AdType;

class ShowADSLevelUPTest : public gametest::LevelUpTestScene {
 protected:
  game::ShowADSLevelUP& Glue() { return *Object("Interstitials").GetComponent<game::ShowADSLevelUP>(); }
};

TEST_F(ShowADSLevelUPTest, AnInterstitialHoldsTheGameWhileOnScreen) {
  LoadScene(ThreeCards(), {.interstitialGlue = true});
  LoadAd(AdType::Interstitial);
  Glue().ShowADSLevelUPGO();
  Run(0.25);
  ASSERT_TRUE(Ads().onScreen().has_value());
  EXPECT_EQ(SdkTimeScale(), 0.0f);
  EXPECT_EQ(EngineTimeScale(), 0.0f);
  Run(1.0);
  EXPECT_FALSE(Ads().onScreen().has_value());
  EXPECT_EQ(SdkTimeScale(), 1.0f);
  EXPECT_EQ(EngineTimeScale(), 1.0f);
}

TEST_F(ShowADSLevelUPTest, WithoutALoadedInterstitialNothingIsShown) {
  LoadScene(ThreeCards(), {.interstitialGlue = true});
  Glue().ShowADSLevelUPGO();
  Run(1.0);
  EXPECT_FALSE(Ads().onScreen().has_value());
  EXPECT_EQ(SdkTimeScale(), 1.0f);
}

// As designed: the SDK does not know that the level-up panel holds the game.
TEST_F(ShowADSLevelUPTest, AnInterstitialClosingBehindTheLevelUpPanelLetsTheGameRun) {
  LoadScene(ThreeCards(), {.interstitialGlue = true});
  LoadAd(AdType::Interstitial);
  Weapons().OpenPanelLevelUP();
  Glue().ShowADSLevelUPGO();
  Run(1.5);
  EXPECT_TRUE(Shown("Level-up panel"));
  EXPECT_EQ(EngineTimeScale(), 1.0f);
}

TEST_F(ShowADSLevelUPTest, EachLiveComponentKeepsOneHandlerAcrossSceneLoads) {
  engine::AdEvents& events = Ads().events();
  const std::size_t shown = events.interstitialShown.handlerCount();
  const std::size_t closed = events.interstitialClosed.handlerCount();
  const std::size_t finished = events.rewardedVideoFinished.handlerCount();
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    LoadScene(ThreeCards(), {.offer = true, .interstitialGlue = true, .showAdsAtStart = true});
    EXPECT_EQ(events.interstitialShown.handlerCount(), shown + 1);
    EXPECT_EQ(events.interstitialClosed.handlerCount(), closed + 1);
    EXPECT_EQ(events.rewardedVideoFinished.handlerCount(), finished + 1);
    world.LoadSceneNow("Map");
    EXPECT_EQ(events.interstitialShown.handlerCount(), shown);
    EXPECT_EQ(events.interstitialClosed.handlerCount(), closed);
    EXPECT_EQ(events.rewardedVideoFinished.handlerCount(), finished);
  }
  // A video finished after its scene is gone reaches no offer.
  LoadAd(AdType::RewardedVideo);
  ASSERT_TRUE(Ads().Show(AdType::RewardedVideo));
  Run(1.5);
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
