// The start offer: the run waits behind it with time stopped through the SDK; a finished
// rewarded video that the offer asked for opens the level-up panel, a skipped or failing one
// leaves the offer waiting, and declining starts the run.
#include "_Scripts/StopTime.h"

#include <gtest/gtest.h>

#include "LevelUpTestScene.h"
#include "_Scripts/PlayerControls/PlayerController.h"
#include "engine/core/Application.h"
#include "engine/services/AdType.h"

namespace {

using engine::AdType;

class StopTimeTest : public gametest::LevelUpTestScene {
 protected:
  void LoadOffer() {
    LoadScene(ThreeCards(), {.offer = true});
    Movement().SetEnabled(false);
  }
  game::StopTime& Offer() { return *Object("Offer").GetComponent<game::StopTime>(); }
  game::PlayerController& Movement() { return *Object("Player").GetComponent<game::PlayerController>(); }
  // Shows the video, if any, and waits until it is over.
  void Watch() {
    Offer().RewardHP();
    Run(0.25);
  }

  void ExpectOfferWaiting() {
    EXPECT_TRUE(Shown("Offer panel"));
    EXPECT_FALSE(Shown("Level-up panel"));
    EXPECT_EQ(SdkTimeScale(), 0.0f);
    EXPECT_EQ(EngineTimeScale(), 0.0f);
    EXPECT_FALSE(PauseKeyWorks());
    EXPECT_FALSE(Movement().enabled());
  }
  void ExpectFreePick() {
    EXPECT_FALSE(Shown("Offer panel"));
    EXPECT_TRUE(Shown("Level-up panel"));
    EXPECT_EQ(ShownCards().size(), 2u);
    EXPECT_EQ(SdkTimeScale(), 1.0f);
    EXPECT_EQ(EngineTimeScale(), 0.0f);
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_FALSE(PauseKeyWorks());
    EXPECT_TRUE(Movement().enabled());
  }
};

TEST_F(StopTimeTest, TheRunWaitsBehindTheOfferWhichAsksForAVideo) {
  LoadOffer();
  ExpectOfferWaiting();
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_FALSE(Ads().IsLoaded(AdType::RewardedVideo));
  Run(0.5);
  EXPECT_TRUE(Ads().IsLoaded(AdType::RewardedVideo));
}

TEST_F(StopTimeTest, DecliningStartsTheRunWithoutAPick) {
  LoadOffer();
  Offer().No();
  EXPECT_FALSE(Shown("Offer panel"));
  EXPECT_FALSE(Shown("Level-up panel"));
  EXPECT_EQ(SdkTimeScale(), 1.0f);
  EXPECT_EQ(EngineTimeScale(), 1.0f);
  EXPECT_FALSE(engine::Cursor::visible());
  EXPECT_TRUE(PauseKeyWorks());
  EXPECT_TRUE(Movement().enabled());
}

TEST_F(StopTimeTest, AFinishedVideoGrantsThePick) {
  LoadOffer();
  Run(0.5);
  Offer().RewardHP();
  Run(0.25);
  ASSERT_TRUE(Ads().onScreen().has_value());
  ExpectOfferWaiting();
  Run(1.0);
  ExpectFreePick();
}

TEST_F(StopTimeTest, AVideoNotYetLoadedIsOnlyAskedFor) {
  LoadOffer();
  Offer().RewardHP();
  Run(1.5);
  EXPECT_FALSE(Ads().onScreen().has_value());
  ExpectOfferWaiting();
  Watch();  // loaded by now
  Run(1.0);
  ExpectFreePick();
}

TEST_F(StopTimeTest, ASkippedOrFailingVideoLeavesTheOfferWaiting) {
  struct Case {
    const char* what;
    bool rewardedAvailable;
    bool showFails;
    bool skip;
  };
  for (const Case& c : {Case{"skipped", true, false, true}, Case{"failing to show", true, true, false},
                        Case{"never available", false, false, false}}) {
    SCOPED_TRACE(c.what);
    adSettings.rewardedAvailable = c.rewardedAvailable;
    adSettings.showFails = c.showFails;
    LoadOffer();
    Run(0.5);
    Offer().RewardHP();
    Run(0.25);
    if (c.skip) {
      ASSERT_TRUE(Ads().Skip());
    }
    Run(2.0);
    ExpectOfferWaiting();
    TearDownAds();
  }
}

// The press is remembered across a decline: the next finished video of the scene grants the pick.
TEST_F(StopTimeTest, AVideoFinishedAfterAPressAndADeclineStillGrantsThePick) {
  LoadOffer();
  Run(0.5);
  Offer().RewardHP();
  Run(0.25);
  ASSERT_TRUE(Ads().Skip());
  Run(0.25);
  Offer().No();
  EXPECT_EQ(EngineTimeScale(), 1.0f);

  LoadAd(AdType::RewardedVideo);
  ASSERT_TRUE(Ads().Show(AdType::RewardedVideo));  // another screen's video, the revival's say
  Run(1.5);
  EXPECT_TRUE(Shown("Level-up panel"));
  EXPECT_EQ(EngineTimeScale(), 0.0f);
}

TEST_F(StopTimeTest, AVideoTheOfferDidNotAskForGrantsNothing) {
  LoadOffer();
  Offer().No();
  LoadAd(AdType::RewardedVideo);
  ASSERT_TRUE(Ads().Show(AdType::RewardedVideo));
  Run(1.5);
  EXPECT_FALSE(Shown("Level-up panel"));
  EXPECT_EQ(EngineTimeScale(), 1.0f);
}

}  // namespace
