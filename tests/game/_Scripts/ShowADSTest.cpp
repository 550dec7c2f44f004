// The scene-start interstitial: shown when one is loaded, and with the glue in the scene its
// close lets the game run behind the start offer.
#include "_Scripts/ShowADS.h"

#include <gtest/gtest.h>

#include "LevelUpTestScene.h"
#include "engine/services/AdType.h"

namespace {

using engine::AdType;

class ShowADSTest : public gametest::LevelUpTestScene {};

TEST_F(ShowADSTest, ShowsALoadedInterstitialWhenTheSceneStarts) {
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) LoadAd(AdType::Interstitial);
    LoadScene(ThreeCards(), {.showAdsAtStart = true});
    Frame();
    EXPECT_EQ(Ads().onScreen().has_value(), loaded);
    TearDownAds();
  }
}

// As designed: the interstitial's close gives the SDK's time back while the offer still waits.
TEST_F(ShowADSTest, ItsCloseLetsTheGameRunBehindTheStartOffer) {
  LoadAd(AdType::Interstitial);
  LoadScene(ThreeCards(), {.offer = true, .interstitialGlue = true, .showAdsAtStart = true});
  Frame();
  ASSERT_TRUE(Ads().onScreen().has_value());
  EXPECT_EQ(SdkTimeScale(), 0.0f);
  Run(1.5);
  EXPECT_TRUE(Shown("Offer panel"));
  EXPECT_EQ(SdkTimeScale(), 1.0f);
  EXPECT_EQ(EngineTimeScale(), 1.0f);
}

}  // namespace
