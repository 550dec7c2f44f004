// The ads wrapper on a real engine world with the SDK's aggregator and dispatcher; the test
// plays the host: what it shows, and its answers through the bridge. The countdown runs on the
// real overlay.

#include "Runtime/Modules/Common/Ads/AdsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ads/HostPage.h"
#include "Common/TestSupport/RecordLines.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "OverlayTestWorld.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Core/RewardsTemplate/DefaultRewardsTemplate.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "Runtime/OverlayService/OverlayVariants/OverlayMinimal.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CommonModules::AdsWrapper;
using brenwick5::VorlenGames::Support::LocalDateTime;
using sdk_modules_test::HostPage;
using sdk_modules_test::RecordLines;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// Step length in seconds, so one world step in the preroll test stands for one frame at sixty
// frames a second.
constexpr double kFrame = 1.0 / 60.0;

// What the host shows, and what it was told to show.
struct AdsHost {
  bool adblock = false;
  // Flipped by the banner hooks themselves, so a second show or remove request meets the state
  // that the first one left.
  bool banner = false;
  // Raised and lowered by the tests alone: asking the host for an interstitial notes the request
  // but leaves this flag as it is. The same holds for the rewarded flag below.
  bool interstitial = false;
  bool rewarded = false;
  // One entry for each show or remove hook that ran, in call order; the visibility questions leave
  // no entry.
  Lines told;
};

// Replaces the wrapper's host hooks and its clock with answers from the test. The log lines of the
// wrapper carry this class's name, so renaming it changes the expected texts. It keeps references
// to the host and the clock, which must therefore outlive it.
class PageAds final : public AdsWrapper {
 public:
  PageAds(std::shared_ptr<C::IEventAggregator> aggregator, std::shared_ptr<C::IEventDispatcher> dispatcher,
          std::shared_ptr<M::DefaultRewardsTemplate> rewards, std::shared_ptr<const M::RuntimeSettings> settings,
          AdsHost& host, const LocalDateTime& clock)
      : AdsWrapper(std::move(aggregator), std::move(dispatcher), std::move(rewards), std::move(settings)),
        host(host),
        clock(clock) {
    // Has to run here rather than in the base constructor: construction already asks whether an
    // interstitial is visible (the preroll check), and that question reaches these overrides, and
    // finds the host reference bound, only once the base part is finished.
    Construct();
  }

 protected:
  bool IsAdblockDetectedExtern() const override { return host.adblock; }
  bool IsBannerVisibleExtern() const override { return host.banner; }
  void InvokeBannerExtern() override {
    host.told.push_back("banner");
    host.banner = true;
  }
  void DisableBannerExtern() override {
    host.told.push_back("no banner");
    host.banner = false;
  }
  bool IsInterstitialVisibleExtern() const override { return host.interstitial; }
  void InvokeInterstitialExtern() override { host.told.push_back("interstitial"); }
  bool IsRewardedVisibleExtern() const override { return host.rewarded; }
  void InvokeRewardedExtern() override { host.told.push_back("rewarded"); }
  // Reads the test's variable afresh at each call, so adding to `now` in a test moves the
  // wrapper's time without waiting.
  LocalDateTime LocalNow() const override { return clock; }

 private:
  AdsHost& host;
  const LocalDateTime& clock;
};

// One line per ads record, pause request and log record, in publishing order, and the callers'
// callbacks in between: "Ads Interstitial Invoke", "Pause Preroll True",
// "Warning PageAds: Adblock detected.", "close a".
class Journal final : public RecordLines {
 public:
  explicit Journal(std::shared_ptr<C::IEventAggregator> aggregator) : RecordLines(std::move(aggregator)) {
    ListenTagged<M::AdsMasterEvent>("Ads");
    ListenPauses();
    ListenLogs();
  }
};

// Adds the level and sender that the journal puts before a log text, so the expectations name just
// the text itself.
std::string Line(const std::string& message) { return "Message PageAds: " + message; }
std::string Warning(const std::string& message) { return "Warning PageAds: " + message; }

// Registers the module types before the world is built from the returned options, so they are
// known by the time the fixture loads its settings asset.
engine::WorldOptions AdsWorld() {
  M::RegisterCoreModuleTypes();
  return {.assetsDir = ADS_TEST_DATA};
}

// Wires one wrapper to a journal, a bridge and a host whose state the tests set by hand. No
// overlay runs here, so a request stays at its Invoke record until the test publishes the
// overlay's loading report. That makes the step between the request and the host's hook visible.
class AdsWrapperTest : public testing::Test {
 protected:
  explicit AdsWrapperTest(bool inEditor = false, const char* settingsPath = "AdsTest/Settings") {
    // Set before SetUp builds the wrapper, so construction already sees the right environment. The
    // editor fixture passes true and a different settings asset.
    world.application().SetIsEditor(inEditor);
    settings = engine::Resources::Load<M::RuntimeSettings>(settingsPath);
    rewards->Initialize(aggregator);
    // The template knows this one tag; "gems", used further down, stands for a reward it lacks.
    rewards->Actions()["coins"] = journal.Note("reward coins");
  }

  void SetUp() override { Build(); }
  void Build() {
    // Destroys an earlier wrapper first. Plain assignment would construct the new one while the
    // old one still lives and listens on the same aggregator.
    ads.reset();
    ads = std::make_unique<PageAds>(aggregator, dispatcher, rewards, settings, host, now);
    // Drops what construction logged about the preroll, so each test starts from an empty journal.
    journal.Take();
  }
  void Interstitial(const std::string& value) { page.Call("OnInterstitialEvent", value); }
  void Rewarded(const std::string& value) { page.Call("OnRewardedEvent", value); }
  // Stands in for the overlay: its loading report is what makes the wrapper turn to the host.
  void OverlayReports(const M::OverlayMasterEvent& report) { aggregator->Publish(report); }
  // An interstitial shown and closed by the host; the cooldown starts now.
  void ShowAndClose() {
    // The empty callback keeps the journal free of a close note. The clock does not move in here,
    // so the time of the close equals `now` when the method returns.
    ads->InvokeInterstitial({});
    OverlayReports(M::OverlayMasterEvent::interstitialLoading);
    Interstitial("Close");
    journal.Take();
    host.told.clear();
  }

  // Declared first because the bridge object below needs a current world, and members are built in
  // order of declaration; it is also destroyed last.
  engine::World world{AdsWorld()};
  std::shared_ptr<M::EventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<M::EventDispatcher> dispatcher = std::make_shared<M::EventDispatcher>();
  Journal journal{aggregator};
  HostPage page{aggregator};
  AdsHost host;
  // A fixed start, 24 * 365 * 54 = 473040 hours after the clock's zero. It changes only where a
  // test adds to it, so close times can be compared for equality.
  LocalDateTime now = LocalDateTime(std::chrono::hours(24 * 365 * 54));
  std::shared_ptr<M::DefaultRewardsTemplate> rewards = std::make_shared<M::DefaultRewardsTemplate>();
  std::shared_ptr<M::RuntimeSettings> settings;
  // Declared last, and so destroyed before the host and the clock that it refers to.
  std::unique_ptr<PageAds> ads;
};

TEST_F(AdsWrapperTest, AnInterstitialWaitsForTheOverlayThenTheHostAndItsCloseRunsTheCallbackOnce) {
  EXPECT_TRUE(ads->IsInterstitialReady());
  ads->InvokeInterstitial(journal.Note("close a"));
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (base) called."), Line("Playing interstitial."),
                                   "Ads Interstitial Invoke"}));
  // The request has so far produced log lines and a record; the host hears of it with the loading
  // report below.
  EXPECT_TRUE(host.told.empty());

  OverlayReports(M::OverlayMasterEvent::interstitialLoading);
  EXPECT_EQ(host.told, Lines{"interstitial"});
  Interstitial("Begin");
  Interstitial("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform interstitial begin."), "Ads Interstitial Begin",
                                   Line("Platform interstitial close."), "Ads Interstitial Close", "close a"}));
  EXPECT_EQ(ads->GetLastInterstitialClose(), now);

  // A repeated close still publishes its record, but the callback was used up by the first one.
  Interstitial("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform interstitial close."), "Ads Interstitial Close"}));
}

// Callbacks wait as a stack: "close a" is requested first and runs last. An error empties that
// stack just as a close does, but records no close time.
TEST_F(AdsWrapperTest, TheCloseRunsEveryWaitingCallbackLatestFirstAndAnErrorStartsNoCooldown) {
  ads->InvokeInterstitial(journal.Note("close a"));
  ads->InvokeInterstitial(true, [this] {
    journal.Note("close b")();
    // A request made at the close waits for its own interstitial.
    ads->InvokeInterstitial(journal.Note("close c"));
  });
  journal.Take();
  // Runs "close b", whose nested request writes its three lines before "close a" gets its turn.
  // "close c" joins too late for this round, so the callbacks to run are settled before the first
  // of them is called.
  Interstitial("Error");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform interstitial error."), "Ads Interstitial Error", "close b",
                                   Line("InvokeInterstitial (base) called."), Line("Playing interstitial."),
                                   "Ads Interstitial Invoke", "close a"}));
  // Without a close time there is no cooldown, which is also why the nested request above was
  // played and not refused.
  EXPECT_FALSE(ads->GetLastInterstitialClose().has_value());
  Interstitial("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform interstitial close."), "Ads Interstitial Close", "close c"}));
}

// This form logs its own line and passes the request on to the base form, whose three lines follow
// unchanged.
TEST_F(AdsWrapperTest, TheIgnoreOnceFormOnlyAddsItsLogLine) {
  ads->InvokeInterstitial(false, {});
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (ignore once False) called."),
                                   Line("InvokeInterstitial (base) called."), Line("Playing interstitial."),
                                   "Ads Interstitial Invoke"}));
}

TEST_F(AdsWrapperTest, AnInterstitialRequestWhileTheHostShowsOneIsDropped) {
  // Raised after the wrapper was built, so the preroll check at construction did not see it.
  host.interstitial = true;
  ads->InvokeInterstitial(journal.Note("close a"));
  // The dropped request's callback was not kept, so the close finds nothing to run. A refusal for
  // the cooldown differs: there the callback runs at once.
  Interstitial("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (base) called."),
                                   Warning("Interstitial is already visible."), Line("Platform interstitial close."),
                                   "Ads Interstitial Close"}));
}

// One point on the time line after a close: how far the clock moves, and whether a new
// interstitial is then allowed.
struct CooldownCase {
  const char* name;
  LocalDateTime::duration sinceClose;
  bool ready;
};

class AdsCooldownTest : public AdsWrapperTest, public testing::WithParamInterface<CooldownCase> {};

// The limit is strict: at exactly 60 s the request is refused, at 60 s and 1 ms it plays. A
// refused caller gets its close callback immediately, so code that resumes the game there does not
// hang.
TEST_P(AdsCooldownTest, AnInterstitialIsReadyOnlyMoreThanSixtySecondsAfterTheLastClose) {
  ShowAndClose();
  now += GetParam().sinceClose;
  EXPECT_EQ(ads->IsInterstitialReady(), GetParam().ready);
  ads->InvokeInterstitial(journal.Note("close"));
  // No "close" here: a played request keeps its callback for the host's answer, which this test
  // does not send.
  const Lines played{Line("InvokeInterstitial (base) called."), Line("Playing interstitial."),
                     "Ads Interstitial Invoke"};
  const Lines refused{Line("InvokeInterstitial (base) called."), Warning("Interstitial is not ready."), "close"};
  EXPECT_EQ(journal.Take(), GetParam().ready ? played : refused);
}

// Two cases sit directly on either side of the limit, so swapping "more than" for "at least" would
// fail SixtySeconds. The generator turns `name` into part of the test name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Edges, AdsCooldownTest,
    testing::Values(CooldownCase{"ThirtySeconds", 30s, false}, CooldownCase{"SixtySeconds", 60s, false},
                    CooldownCase{"JustPastSixty", 60s + 1ms, true}, CooldownCase{"SixtyOneSeconds", 61s, true}),
    [](const testing::TestParamInfo<CooldownCase>& info) { return std::string(info.param.name); });

// The two refusals treat the caller differently. In the cooldown the close callback runs at once,
// while the pause callbacks stay silent; when another countdown is already showing, "second" is
// not run at all.
TEST_F(AdsWrapperTest, ACountdownWithinTheCooldownClosesAtOnceAndASecondOneIsRefused) {
  ShowAndClose();
  ads->InvokeCountdown(3, 2, journal.Note("close"), journal.Note("before"), journal.Note("after"));
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (cooldown) called."),
                                   Warning("Interstitial is not ready."), "close"}));
  // Moves past the sixty seconds. The first countdown then stays visible, since no overlay is
  // present to run it down, and blocks the second.
  now += 61s;
  ads->InvokeCountdown(3, 2, {}, {}, {});
  ads->InvokeCountdown(3, 2, journal.Note("second"), {}, {});
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (cooldown) called."),
                                   Line("Playing countdown interstitial."), "Ads Countdown Invoke",
                                   Line("InvokeInterstitial (cooldown) called."),
                                   Warning("Advertisement is already visible.")}));
}

// The interrupted countdown loses its display but not its caller: "countdown close" stays in the
// stack beneath "close". One close from the host then runs both, the later request first.
TEST_F(AdsWrapperTest, AnInterstitialDuringACountdownInterruptsItAndClosesItsCallbacksAfterItsOwn) {
  ads->InvokeCountdown(3, 2, journal.Note("countdown close"), {}, {});
  ads->InvokeInterstitial(journal.Note("close"));
  EXPECT_FALSE(ads->IsCountdownVisible());
  Interstitial("Close");
  EXPECT_EQ(journal.Take(),
            (Lines{Line("InvokeInterstitial (cooldown) called."), Line("Playing countdown interstitial."),
                   "Ads Countdown Invoke", Line("InvokeInterstitial (base) called."), "Ads Countdown Interrupt",
                   Line("Playing interstitial."), "Ads Interstitial Invoke", Line("Platform interstitial close."),
                   "Ads Interstitial Close", "close", "countdown close"}));
}

// The tag form hands over to the action form, hence two "called" lines. The reward and the close
// callback each run once, although the host answers twice; the "not ready" callback stays unused
// because the request is accepted.
TEST_F(AdsWrapperTest, ARewardedVideoByTagGivesTheTemplatesRewardOnceAndStampsItsClose) {
  ads->InvokeRewarded("coins", journal.Note("not ready"), journal.Note("close"));
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeRewarded switch(coins) called."),
                                   Line("InvokeRewarded action(coins) called."), Line("Playing rewarded coins."),
                                   "Ads Rewarded Invoke"}));
  OverlayReports(M::OverlayMasterEvent::rewardedLoading);
  EXPECT_EQ(host.told, Lines{"rewarded"});
  Rewarded("Begin");
  Rewarded("Success");
  // The repeat is logged, but the reward was spent by the first success.
  Rewarded("Success");
  Rewarded("Close");
  Rewarded("Close");
  EXPECT_EQ(journal.Take(),
            (Lines{Line("Platform rewarded begin."), "Ads Rewarded Begin", Line("Platform rewarded success."),
                   "Message DefaultRewardsTemplate: Invoking reward (coins) in rewards template.", "reward coins",
                   Line("Platform rewarded success."), Line("Platform rewarded close."), "Ads Rewarded Close", "close",
                   Line("Platform rewarded close."), "Ads Rewarded Close"}));
  EXPECT_EQ(ads->GetLastRewardedClose(), now);
  // Close times are also kept by tag, so "coins" has one while "gems" still has no value.
  EXPECT_EQ(ads->GetLastRewardedClose("coins"), now);
  EXPECT_FALSE(ads->GetLastRewardedClose("gems").has_value());
}

TEST_F(AdsWrapperTest, ARewardTheTemplateLacksIsLoggedAndTheCloseStillRuns) {
  ads->InvokeRewarded("gems", {}, journal.Note("close"));
  journal.Take();
  // The template is consulted here, at the success, and not when the video was requested. A
  // missing tag becomes a logged error and the request lives on until its close.
  Rewarded("Success");
  Rewarded("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform rewarded success."),
                                   "Error PageAds: There is no (gems) in rewards template.",
                                   Line("Platform rewarded close."), "Ads Rewarded Close", "close"}));
}

TEST_F(AdsWrapperTest, ARewardedErrorGivesNoRewardAndRunsOnlyTheClose) {
  ads->InvokeRewarded("coins", {}, journal.Note("close"));
  journal.Take();
  Rewarded("Begin");
  Rewarded("Error");
  // The close callback already ran at the first error, so this one adds just a log line and a
  // record.
  Rewarded("Error");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform rewarded begin."), "Ads Rewarded Begin",
                                   Line("Platform rewarded error."), "Ads Rewarded Error", "close",
                                   Line("Platform rewarded error."), "Ads Rewarded Error"}));
  EXPECT_FALSE(ads->GetLastRewardedClose().has_value());
}

TEST_F(AdsWrapperTest, TheActionFormsRunTheCallersSuccessAndTheThreeArgumentOneHasNoClose) {
  // The last argument is the tag, here empty, which explains the bare "()" and "rewarded ." in the
  // log. This form calls the four-argument one, so the same line appears twice.
  ads->InvokeRewarded(journal.Note("success"), journal.Note("not ready"), "");
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeRewarded action() called."), Line("InvokeRewarded action() called."),
                                   Line("Playing rewarded ."), "Ads Rewarded Invoke"}));
  Rewarded("Success");
  Rewarded("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform rewarded success."), "success", Line("Platform rewarded close."),
                                   "Ads Rewarded Close"}));
  EXPECT_TRUE(ads->GetLastRewardedClose().has_value());

  // Called directly, the four-argument form logs a single line, and its third argument is the
  // close callback that the shorter form lacks.
  ads->InvokeRewarded(journal.Note("success"), {}, journal.Note("close"), "revive");
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeRewarded action(revive) called."), Line("Playing rewarded revive."),
                                   "Ads Rewarded Invoke"}));
  Rewarded("Success");
  Rewarded("Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform rewarded success."), "success", Line("Platform rewarded close."),
                                   "Ads Rewarded Close", "close"}));
}

TEST_F(AdsWrapperTest, ARewardedRequestWhileTheHostShowsOneLeavesTheStoredRequest) {
  ads->InvokeRewarded(journal.Note("first"), {}, {}, "a");
  // From now on the wrapper takes a video to be on screen. The request for "b" is turned down
  // without overwriting the callbacks stored for "a", so the success that follows belongs to
  // "first".
  host.rewarded = true;
  ads->InvokeRewarded(journal.Note("second"), {}, {}, "b");
  journal.Take();
  Rewarded("Success");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform rewarded success."), "first"}));
}

TEST_F(AdsWrapperTest, APrerollPausesTheGameUntilTheHostStopsShowingItThenStartsTheCooldown) {
  // Must be raised before the new wrapper is built, because the preroll is looked for during
  // construction.
  host.interstitial = true;
  ads = std::make_unique<PageAds>(aggregator, dispatcher, rewards, settings, host, now);
  EXPECT_EQ(journal.Take(), (Lines{Line("PrerollHandler called."), Line("Preroll is visible."), "Pause Preroll True"}));
  // The pause holds without further records for as long as the host shows the interstitial; the
  // wrapper looks again as the world steps.
  for (int frame = 0; frame < 3; ++frame) world.Step(kFrame);
  EXPECT_TRUE(journal.Take().empty());
  host.interstitial = false;
  // One step is enough to notice the change: the pause is released and the moment counts as an
  // interstitial close, so the next request falls into the cooldown.
  world.Step(kFrame);
  EXPECT_EQ(journal.Take(), (Lines{Line("Preroll is not visible."), "Pause Preroll False"}));
  EXPECT_EQ(ads->GetLastInterstitialClose(), now);
  EXPECT_FALSE(ads->IsInterstitialReady());

  // With nothing on screen, construction logs that and neither requests nor releases a pause.
  ads.reset();
  ads = std::make_unique<PageAds>(aggregator, dispatcher, rewards, settings, host, now);
  EXPECT_EQ(journal.Take(), (Lines{Line("PrerollHandler called."), Line("Preroll is not visible.")}));
}

// Of the five calls, two reach the host. The repeats end in a warning, and the refresh logs its
// line and does nothing more while the banner is on show.
TEST_F(AdsWrapperTest, TheBannerIsShownAndRemovedOnlyWhenThatChangesSomething) {
  ads->InvokeBanner();
  ads->InvokeBanner();
  ads->RefreshBanner();
  ads->DisableBanner();
  ads->DisableBanner();
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeBanner called."), Line("Playing banner."), Line("InvokeBanner called."),
                                   Warning("Banner is already visible."), Line("RefreshBanner called."),
                                   Line("DisableBanner called."), Line("Disabling banner."),
                                   Line("DisableBanner called."), Warning("Banner is not visible.")}));
  EXPECT_EQ(host.told, (Lines{"banner", "no banner"}));
}

// The warning does not stop the request. Its place differs: before the "Playing" line for an
// interstitial, after it for a rewarded video.
TEST_F(AdsWrapperTest, AnAdBlockerIsOnlyWarnedAbout) {
  host.adblock = true;
  EXPECT_TRUE(ads->IsAdblockDetected());
  ads->InvokeInterstitial({});
  ads->InvokeRewarded("coins", {}, {});
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (base) called."), Warning("Adblock detected."),
                                   Line("Playing interstitial."), "Ads Interstitial Invoke",
                                   Line("InvokeRewarded switch(coins) called."),
                                   Line("InvokeRewarded action(coins) called."), Line("Playing rewarded coins."),
                                   Warning("Adblock detected."), "Ads Rewarded Invoke"}));
}

// Runs the same fixture as inside the editor and with another settings asset; the host's adblock
// flag stays false throughout.
class AdsWrapperInEditorTest : public AdsWrapperTest {
 protected:
  AdsWrapperInEditorTest() : AdsWrapperTest(true, "AdsTest/AdblockSettings") {}
};

TEST_F(AdsWrapperInEditorTest, NoHookIsAskedAndTheLoadingReportsAnswerAsTheHostWould) {
  // Every flag is raised so that a false answer below proves the hooks were not asked.
  host.banner = host.interstitial = host.rewarded = true;
  EXPECT_TRUE(ads->IsAdblockDetected());
  EXPECT_FALSE(ads->IsBannerVisible());
  EXPECT_FALSE(ads->IsInterstitialVisible());
  EXPECT_FALSE(ads->IsRewardedVisible());

  // Also clears the list of what the host was told, so the last expectation covers the calls from
  // here on. The clock has not moved, yet the next interstitial is ready, unlike outside the
  // editor.
  ShowAndClose();
  EXPECT_TRUE(ads->IsInterstitialReady());
  ads->InvokeInterstitial({});
  // The report itself yields the Begin record, with no "Platform interstitial begin." line,
  // because no answer came through the bridge.
  OverlayReports(M::OverlayMasterEvent::interstitialLoading);
  ads->InvokeRewarded("coins", {}, {});
  OverlayReports(M::OverlayMasterEvent::rewardedLoading);
  ads->InvokeBanner();
  ads->DisableBanner();
  EXPECT_EQ(journal.Take(),
            (Lines{Line("InvokeInterstitial (base) called."), Warning("Adblock detected."),
                   Line("Playing interstitial."), "Ads Interstitial Invoke", "Ads Interstitial Begin",
                   Line("InvokeRewarded switch(coins) called."),
                   Line("InvokeRewarded action(coins) called."), Line("Playing rewarded coins."),
                   Warning("Adblock detected."), "Ads Rewarded Invoke", "Ads Rewarded Begin",
                   Line("InvokeBanner called."), Line("Playing banner."), Line("Banner is not implemented in Editor."),
                   Line("DisableBanner called."), Warning("Banner is not visible.")}));
  EXPECT_TRUE(host.told.empty());
}

// The countdown through the real minimal overlay: its warning and pause phases on real time, its
// pause request, and the interstitial it asks for at the end.
class AdsCountdownOverlayTest : public testing::Test {
 protected:
  AdsCountdownOverlayTest() {
    rewards->Initialize(test.aggregator);
    overlay = std::make_shared<brenwick5::VorlenGames::OverlayService::OverlayMinimal>(test.aggregator, test.dispatcher,
                                                                                     test.assets, test.settings);
    ads = std::make_unique<PageAds>(test.aggregator, test.dispatcher, rewards, test.settings, host, now);
    // Sets the overlay's language and lets one frame pass before the journal is emptied, so lines
    // from the setup do not reach the tests.
    test.aggregator->Publish(M::LanguageMasterEvent(brenwick5::VorlenGames::Interfaces::LanguageType::English));
    test.Step();
    journal.Take();
  }
  // Frames of real time until `seconds` have passed.
  void Run(double seconds) {
    // The small tolerance keeps rounding in the summed frame lengths from adding a surplus frame.
    // A duration that is not a whole number of frames is rounded up.
    for (double passed = 0; passed < seconds - 1e-9; passed += overlay_test::OverlayTestWorld::frame) test.Step();
  }

  overlay_test::OverlayTestWorld test;
  Journal journal{test.aggregator};
  HostPage page{test.aggregator};
  AdsHost host;
  // Stays at the clock's zero. The countdown runs on stepped frames and not on this value, so
  // after a close the wrapper remains in its cooldown.
  LocalDateTime now{};
  std::shared_ptr<M::DefaultRewardsTemplate> rewards = std::make_shared<M::DefaultRewardsTemplate>();
  std::shared_ptr<brenwick5::VorlenGames::OverlayService::OverlayMinimal> overlay;
  std::unique_ptr<PageAds> ads;
};

TEST_F(AdsCountdownOverlayTest, WarnsThenPausesThenAsksTheHostAndClosesWithTheHost) {
  // Two seconds of warning, then one of pause. The checks fall at about 1.9, 2.1 and 3.1 seconds,
  // a tenth away from the changes at 2 and 3, so frame rounding cannot tip them.
  ads->InvokeCountdown(2, 1, journal.Note("close"), journal.Note("before pause"), journal.Note("after pause"));
  EXPECT_TRUE(ads->IsCountdownVisible());
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (cooldown) called."),
                                   Line("Playing countdown interstitial."), "Ads Countdown Invoke"}));
  Run(1.9);
  EXPECT_TRUE(journal.Take().empty());
  Run(0.2);
  // The caller's callback comes before the pause request, and at the end the release comes before
  // "after pause", so both callbacks run while the countdown's pause is not in force.
  EXPECT_EQ(journal.Take(), (Lines{"before pause", "Pause Countdown True"}));
  EXPECT_TRUE(host.told.empty());
  Run(1.0);
  EXPECT_EQ(journal.Take(), (Lines{"Pause Countdown False", "after pause"}));
  EXPECT_FALSE(ads->IsCountdownVisible());
  // Here the overlay sends the loading report itself, so the host is asked without help from the
  // test. The countdown is no longer visible by then, but "close" still waits for the host.
  EXPECT_EQ(host.told, Lines{"interstitial"});

  page.Call("OnInterstitialEvent", "Begin");
  page.Call("OnInterstitialEvent", "Close");
  EXPECT_EQ(journal.Take(), (Lines{Line("Platform interstitial begin."), "Ads Interstitial Begin",
                                   Line("Platform interstitial close."), "Ads Interstitial Close", "close"}));
  EXPECT_FALSE(ads->IsInterstitialReady());
}

// A countdown of no seconds runs its whole course inside the request.
TEST_F(AdsCountdownOverlayTest, ACountdownOfNoSecondsEndsInsideTheRequestAndTheNextInterstitialInterruptsNothing) {
  // No frame is stepped after this call, so the checks below see what happened inside it: both
  // phases are over and the host has been asked.
  ads->InvokeCountdown(0, 0, journal.Note("close"), journal.Note("before pause"), journal.Note("after pause"));
  EXPECT_FALSE(ads->IsCountdownVisible());
  EXPECT_EQ(host.told, Lines{"interstitial"});
  page.Call("OnInterstitialEvent", "Close");
  journal.Take();

  // The close above was stamped with the same unmoved clock, so this request is refused for the
  // cooldown, and no interrupt record appears for the finished countdown.
  ads->InvokeInterstitial({});
  EXPECT_EQ(journal.Take(), (Lines{Line("InvokeInterstitial (base) called."), Warning("Interstitial is not ready.")}));
}

}  // namespace
