/*
 * Checks the simulated ad network by stepping a world frame by frame and recording when its events
 * arrive. Initialize and Cache start delays, Show uses up a loaded ad, and the events follow in
 * later frames. The fixture writes events into a journal together with the frame number, so tests
 * can compare both order and timing. Console lines are gathered separately. Delays run on real
 * time, so a paused game does not stop an ad.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/SimulatedAdNetwork.h"

using engine::AdType;
using engine::SimulatedAdNetwork;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A binary fraction, so sums of frames hit the delays exactly.
constexpr double kFrame = 0.125;
// The ad types are bit flags, so one byte can name several of them.
constexpr std::uint8_t kBothTypes = AdType::Interstitial | AdType::RewardedVideo;

// A network whose every event is written to a journal with the frame it arrived in.
class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log type is ignored, so lines of every kind end up in the same list.
    previous_ = engine::Debug::SetListener([this](engine::LogType, std::string_view line) { logs.emplace_back(line); });
    world = std::make_unique<engine::World>(engine::WorldOptions{});
    // With 0.125 s frames, initialising takes 4 frames, loading 2 and an ad 16.
    settings.initDelaySeconds = 0.5f;
    settings.loadDelaySeconds = 0.25f;
    settings.adSeconds = 2.0f;
  }
  void TearDown() override {
    // The network was built on a reference to the world, so it goes first. The listener is
    // restored last because it writes into this fixture.
    network.reset();
    world.reset();
    engine::Debug::SetListener(std::move(previous_));
  }

  // Builds the network from the current settings, so a test that wants other settings must change
  // them before this call. The handlers capture the fixture and add to its journal.
  SimulatedAdNetwork& Network() {
    network = std::make_unique<SimulatedAdNetwork>(*world, settings);
    auto& events = network->events();
    events.initialized.Add([this] { Note("initialized"); });
    events.interstitialShown.Add([this] { Note("interstitial shown"); });
    events.interstitialClosed.Add([this] { Note("interstitial closed"); });
    events.rewardedVideoFinished.Add([this] { Note("rewarded finished"); });
    events.rewardedVideoClosed.Add([this](bool finished) { Note(finished ? "rewarded closed" : "rewarded closed unfinished"); });
    return *network;
  }
  // Initialised, with one ad of each type loaded.
  SimulatedAdNetwork& ReadyNetwork() {
    SimulatedAdNetwork& ads = Network();
    ads.Initialize("", kBothTypes);
    ads.Cache(AdType::Interstitial);
    ads.Cache(AdType::RewardedVideo);
    // 1 second is 8 frames, enough for the 4 of initialising and the 2 of loading. The journal is
    // cleared afterwards so that tests see just their own events.
    RunFor(1.0);
    journal.clear();
    return ads;
  }

  // Steps whole frames and rounds a partial one up: 0.3 s takes 3 frames. The small margin keeps a
  // rounding error in the sum from adding a frame.
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world->Step(kFrame);
  }
  void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(engine::Time::frameCount())); }
  std::string At(const std::string& what) const { return what + " @" + std::to_string(engine::Time::frameCount()); }

  std::unique_ptr<engine::World> world;
  engine::AdNetworkSettings settings;
  std::unique_ptr<SimulatedAdNetwork> network;
  std::vector<std::string> journal;
  std::vector<std::string> logs;

 private:
  engine::Debug::Listener previous_;
};

TEST_F(AdNetworkTest, InitialisesAfterTheDelayAndThenLoadsWhatWasAskedForEarlier) {
  SimulatedAdNetwork& ads = Network();
  ads.Cache(AdType::Interstitial);  // before Initialize: carried out once initialised
  ads.Initialize("", kBothTypes);
  // 3 frames, one short of the 0.5 s delay.
  RunFor(0.375);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_THAT(journal, IsEmpty());
  RunFor(kFrame);
  EXPECT_TRUE(ads.IsInitialized());
  EXPECT_THAT(journal, ElementsAre("initialized @4"));
  // The early request starts loading only at frame 4, so the ad needs 2 more frames and is there
  // at frame 6.
  EXPECT_FALSE(ads.IsLoaded(AdType::Interstitial));
  RunFor(0.25);
  EXPECT_TRUE(ads.IsLoaded(AdType::Interstitial));
  // Nobody asked for this type; initialising for it does not load an ad.
  EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
}

TEST_F(AdNetworkTest, InterstitialIsShownInTheNextFrameAndClosesAfterItsTime) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  const int shownAt = engine::Time::frameCount();
  ASSERT_TRUE(ads.Show(AdType::Interstitial));
  EXPECT_FALSE(ads.IsLoaded(AdType::Interstitial));  // used up
  EXPECT_THAT(journal, IsEmpty());                   // never inside the call
  RunFor(kFrame);
  EXPECT_THAT(journal, ElementsAre("interstitial shown @" + std::to_string(shownAt + 1)));
  RunFor(2.0);
  // The ad appears in frame +1 and lasts 2.0 / 0.125 = 16 frames, which gives +17.
  EXPECT_THAT(journal, ElementsAre("interstitial shown @" + std::to_string(shownAt + 1),
                                   "interstitial closed @" + std::to_string(shownAt + 17)));
}

TEST_F(AdNetworkTest, WatchedRewardedVideoFinishesThenCloses) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
  // One frame for the ad to appear plus its 2 seconds. Both events arrive in that last frame, the
  // reward before the closing.
  RunFor(kFrame + 2.0);
  EXPECT_THAT(journal, ElementsAre(At("rewarded finished"), At("rewarded closed")));
}

TEST_F(AdNetworkTest, SkippedRewardedVideoClosesUnfinishedAndEarnsNothing) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
  RunFor(1.0);
  // Skip takes the ad off the screen at once, but its event waits for the next frame, as with
  // Show.
  ASSERT_TRUE(ads.Skip());
  EXPECT_FALSE(ads.onScreen());
  RunFor(kFrame);
  EXPECT_THAT(journal, ElementsAre(At("rewarded closed unfinished")));
  // Its own end, due later, must not close anything else.
  ads.Cache(AdType::RewardedVideo);
  // Loading takes 0.25 s, so this leaves one frame to spare.
  RunFor(0.375);
  ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
  // Counted from the first Show, the first ad would have ended at frame 17, and this run covers
  // frames 13 to 24. The second ad is due at frame 29, so the journal must still hold the single
  // entry from the skip.
  RunFor(1.5);
  EXPECT_THAT(journal, ElementsAre(::testing::_));
}

TEST_F(AdNetworkTest, SkippedInterstitialClosesInTheNextFrame) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  ads.Show(AdType::Interstitial);
  RunFor(kFrame);
  ASSERT_TRUE(ads.Skip());
  // Nothing is on screen any more, so a second skip is refused and cannot cause a second closing
  // event.
  EXPECT_FALSE(ads.Skip());
  RunFor(kFrame);
  EXPECT_THAT(journal, ElementsAre(HasSubstr("interstitial shown"), At("interstitial closed")));
}

TEST_F(AdNetworkTest, AdsRunOnRealTimeWhileGameTimeStandsStill) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  ads.Show(AdType::Interstitial);
  // Time scale 0 stops game time, while the steps below still carry real seconds.
  engine::Time::SetTimeScale(0.0f);
  RunFor(kFrame);
  ASSERT_TRUE(ads.onScreen());
  EXPECT_EQ(ads.onScreen()->type, AdType::Interstitial);
  // The ad appeared in this frame, so its full 2 seconds are left; 1.5 seconds later it is down to
  // 0.5.
  EXPECT_NEAR(ads.onScreen()->secondsLeft, 2.0f, 1e-4f);
  RunFor(1.5);
  EXPECT_NEAR(ads.onScreen()->secondsLeft, 0.5f, 1e-4f);
  RunFor(0.5);
  EXPECT_FALSE(ads.onScreen());
  EXPECT_THAT(journal, ElementsAre(HasSubstr("interstitial shown"), HasSubstr("interstitial closed")));
}

TEST_F(AdNetworkTest, SecondAdWaitsUntilTheFirstHasClosed) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  ASSERT_TRUE(ads.Show(AdType::Interstitial));
  // The refused call must not use up the rewarded ad, which is shown later without being cached
  // again.
  EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
  EXPECT_TRUE(ads.IsLoaded(AdType::RewardedVideo));
  RunFor(kFrame + 2.0);
  EXPECT_TRUE(ads.Show(AdType::RewardedVideo));
}

TEST_F(AdNetworkTest, HandlerRemovedByItsTokenHearsNothingMore) {
  SimulatedAdNetwork& ads = ReadyNetwork();
  int heard = 0;
  const engine::HandlerToken token = ads.events().rewardedVideoFinished.Add([&] { ++heard; });
  ads.Show(AdType::RewardedVideo);
  // The first ad plays to its end while the handler is still registered, which accounts for the
  // one call.
  RunFor(kFrame + 2.0);
  ads.events().rewardedVideoFinished.Remove(token);
  ads.Cache(AdType::RewardedVideo);
  RunFor(0.375);
  ads.Show(AdType::RewardedVideo);
  // The second ad finishes as well, so a handler that was still listening would bring the count to
  // 2.
  RunFor(kFrame + 2.0);
  EXPECT_EQ(heard, 1);
}

TEST_F(AdNetworkTest, ApplicationKeyNeverReachesTheLog) {
  SimulatedAdNetwork& ads = Network();
  ads.Initialize("app-key-1234", kBothTypes);
  ads.Initialize("app-key-1234", kBothTypes);
  RunFor(1.0);
  // Without any lines the loop below would pass without checking anything.
  ASSERT_THAT(logs, ::testing::Not(IsEmpty()));
  for (const auto& line : logs) EXPECT_THAT(line, ::testing::Not(HasSubstr("app-key-1234")));
  EXPECT_THAT(journal, ElementsAre(HasSubstr("initialized")));  // the second call changes nothing
}

// One settings change and its expected results. The shown flag covers both the answer from Show
// and whether an ad is on screen a frame later.
struct Outcome {
  const char* label;
  void (*configure)(engine::AdNetworkSettings&);
  bool initialized;
  bool interstitialLoaded;
  bool shown;
};

class AdNetworkOutcomeTest : public AdNetworkTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(AdNetworkOutcomeTest, SettingsDecideWhatTheGameGets) {
  // The change comes before Network(), which passes the settings to the constructor.
  GetParam().configure(settings);
  SimulatedAdNetwork& ads = Network();
  ads.Initialize("", kBothTypes);
  ads.Cache(AdType::Interstitial);
  // 16 frames, well past the 6 needed to initialise and load, so a false result is not just a
  // matter of waiting longer.
  RunFor(2.0);
  EXPECT_EQ(ads.IsInitialized(), GetParam().initialized);
  EXPECT_EQ(ads.IsLoaded(AdType::Interstitial), GetParam().interstitialLoaded);
  EXPECT_EQ(ads.Show(AdType::Interstitial), GetParam().shown);
  // Holds in the ShowFails case too: the ad was loaded, Show returned false, and the ad is used up
  // all the same.
  EXPECT_FALSE(ads.IsLoaded(AdType::Interstitial));
  RunFor(kFrame);
  EXPECT_EQ(ads.onScreen().has_value(), GetParam().shown);
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in Outcome.
INSTANTIATE_TEST_SUITE_P(
    Settings, AdNetworkOutcomeTest,
    ::testing::Values(Outcome{"Defaults", [](engine::AdNetworkSettings&) {}, true, true, true},
                      Outcome{"NoInterstitials", [](engine::AdNetworkSettings& s) { s.interstitialAvailable = false; },
                              true, false, false},
                      Outcome{"ShowFails", [](engine::AdNetworkSettings& s) { s.showFails = true; }, true, true, false},
                      Outcome{"NeverReportsInitialization",
                              [](engine::AdNetworkSettings& s) { s.reportsInitialization = false; }, false, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdNetworkTest, TypeLeftOutOfInitializeIsNeverCached) {
  SimulatedAdNetwork& ads = Network();
  ads.Initialize("", static_cast<std::uint8_t>(AdType::Interstitial));
  RunFor(1.0);
  // Initialising is over by now, so the request is turned down because of its type and not merely
  // held back until later.
  ads.Cache(AdType::RewardedVideo);
  RunFor(1.0);
  EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
  EXPECT_THAT(logs, ::testing::Contains(HasSubstr("not initialised for RewardedVideo")));
}

}  // namespace
