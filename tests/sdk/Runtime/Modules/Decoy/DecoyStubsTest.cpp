// Every stub answers with its fixed values, logs its line and calls only the callbacks that end a
// flow at once: a caller waiting for success waits forever.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Common/Analytics/AnalyticsFacade.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Decoy/Ads/DecoyAds.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyEventsReporter.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyGameReady.h"
#include "Runtime/Modules/Decoy/Analytics/DecoyGameplayReporter.h"
#include "Runtime/Modules/Decoy/Flags/DecoyFlags.h"
#include "Runtime/Modules/Decoy/Logger/DecoyLogger.h"
#include "Runtime/Modules/Decoy/Payments/DecoyPayments.h"
#include "Runtime/Modules/Decoy/Platform/DecoyPlatform.h"
#include "Runtime/Modules/Decoy/Player/DecoyPlayer.h"
#include "support/ConsoleLines.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using namespace brenwick5::VorlenGames::DecoyModules;
using brenwick5::VorlenGames::CommonModules::AnalyticsFacade;
using sdk_modules_test::LogRecords;
using Callback = std::function<void()>;

// Holds what the stub tests share: an event aggregator, a recorder of the log records published on
// it, and the names of the callbacks that have run. GoogleTest builds a new fixture for each test,
// so neither list carries over from one test to the next.
class DecoyStubsTest : public testing::Test {
 protected:
  // A callback that notes its name when called.
  Callback Noting(std::string name) {
    // The closure owns its name but reaches `called` through `this`, so a stub must not run it
    // after the fixture is gone. Names are appended in call order, which lets a test check order
    // and repeats as well as presence.
    return [this, name = std::move(name)] { called.push_back(name); };
  }

  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  // Built from `aggregator`, so it has to stay declared after it: members are initialised in
  // declaration order.
  LogRecords log{aggregator};
  std::vector<std::string> called;
};

// One row of the ads table. `call` gets a factory that turns a name into a callback instead of
// finished callbacks, so the same row can run once with noting callbacks and once with empty ones.
// `line` leaves out the "DecoyAds: " prefix, which the test adds, and `called` lists the callbacks
// expected to run, in order.
struct StubCall {
  const char* name;
  std::function<void(DecoyAds&, const std::function<Callback(std::string)>&)> call;
  std::string line;
  std::vector<std::string> called;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing row by name,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const StubCall& stubCall, std::ostream* out) { *out << stubCall.name; }

class DecoyAdsCall : public DecoyStubsTest, public testing::WithParamInterface<StubCall> {};

// Runs its row twice on one stub. With noting callbacks, "Countdown" must log "DecoyAds:
// InvokeCountdown called." and leave {"close"} in `called`; with empty callbacks the same call
// must add just one more record.
TEST_P(DecoyAdsCall, LogsItsLineAndEndsTheFlowAtOnce) {
  DecoyAds ads(aggregator);
  GetParam().call(ads, [this](std::string name) { return Noting(std::move(name)); });
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"DecoyAds: " + GetParam().line});
  // An assertion that ends the test here, since the next line would index an empty vector if
  // nothing had been logged.
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].eventType, C::EventType::Message);
  EXPECT_EQ(called, GetParam().called);

  // Without callbacks the call only logs.
  called.clear();
  // The factory now hands out empty functions. Calling an empty std::function throws
  // std::bad_function_call, so this pass fails if a stub calls one without checking it first.
  GetParam().call(ads, [](std::string) { return Callback{}; });
  // The count is cumulative: one record from the first pass and one from this one.
  EXPECT_EQ(log.records.size(), 2u);
}

using Note = std::function<Callback(std::string)>;

// The last argument names each test after its row, so row names must be unique and made of
// characters that a GoogleTest name allows. The four-argument rewarded rows hand over a close
// callback as well, yet expect "notReady" alone: an ad that never opened is not reported as
// closed.
INSTANTIATE_TEST_SUITE_P(
    Requests, DecoyAdsCall,
    testing::Values(
        StubCall{"EnableNoAds", [](DecoyAds& ads, const Note&) { ads.EnableNoAds(); }, "EnableNoAds called.", {}},
        StubCall{"DisableNoAds", [](DecoyAds& ads, const Note&) { ads.DisableNoAds(); }, "DisableNoAds called.", {}},
        StubCall{"InvokeBanner", [](DecoyAds& ads, const Note&) { ads.InvokeBanner(); }, "InvokeBanner called.", {}},
        StubCall{"RefreshBanner", [](DecoyAds& ads, const Note&) { ads.RefreshBanner(); }, "RefreshBanner called.",
                 {}},
        StubCall{"DisableBanner", [](DecoyAds& ads, const Note&) { ads.DisableBanner(); }, "DisableBanner called.",
                 {}},
        StubCall{"Interstitial", [](DecoyAds& ads, const Note& n) { ads.InvokeInterstitial(n("close")); },
                 "InvokeInterstitial called.", {"close"}},
        StubCall{"InterstitialIgnoringOnce",
                 [](DecoyAds& ads, const Note& n) { ads.InvokeInterstitial(true, n("close")); },
                 "InvokeInterstitial called.", {"close"}},
        StubCall{"Countdown",
                 [](DecoyAds& ads, const Note& n) {
                   // Three callbacks go in and only "close" is expected back; the ones for after
                   // the warning and after the pause must stay uncalled.
                   ads.InvokeCountdown(3, 2, n("close"), n("afterWarning"), n("afterPause"));
                 },
                 "InvokeCountdown called.", {"close"}},
        StubCall{"RewardedByTag",
                 [](DecoyAds& ads, const Note& n) { ads.InvokeRewarded("revive", n("notReady"), n("close")); },
                 "InvokeRewarded switch(revive) called.", {"notReady"}},
        StubCall{"RewardedByAction",
                 [](DecoyAds& ads, const Note& n) {
                   // This overload takes the success callback first and the tag last, while the
                   // overload with a tag in front has no success callback. The words "action" and
                   // "switch" in the logged line tell which of the two ran.
                   ads.InvokeRewarded(n("success"), n("notReady"), n("close"), "revive");
                 },
                 "InvokeRewarded action(revive) called.", {"notReady"}},
        StubCall{"RewardedByTagWithoutClose",
                 [](DecoyAds& ads, const Note& n) { ads.InvokeRewarded("map", n("notReady")); },
                 "InvokeRewarded switch(map) called.", {"notReady"}},
        StubCall{"RewardedByActionWithoutClose",
                 [](DecoyAds& ads, const Note& n) { ads.InvokeRewarded(n("success"), n("notReady"), "map"); },
                 "InvokeRewarded action(map) called.", {"notReady"}},
        StubCall{"RewardedWithEmptyTag", [](DecoyAds& ads, const Note& n) { ads.InvokeRewarded("", n("notReady")); },
                 "InvokeRewarded switch() called.", {"notReady"}}),
    [](const testing::TestParamInfo<StubCall>& info) { return std::string(info.param.name); });

TEST_F(DecoyStubsTest, AdsAreNeverReadyNorShownNorClosed) {
  DecoyAds ads(aggregator);
  // The getters are all called while the list is built, before the first check, and none of them
  // may depend on an earlier request.
  for (const bool flag : {ads.IsAdblockDetected(), ads.IsNoAdsActive(), ads.IsPreloaderVisible(), ads.IsBannerReady(),
                          ads.IsBannerVisible(), ads.IsInterstitialReady(), ads.IsInterstitialVisible(),
                          ads.IsCountdownVisible(), ads.IsRewardedReady(), ads.IsRewardedVisible()}) {
    EXPECT_FALSE(flag);
  }
  // The last closing time tests as false when there is none, both for the ad kind as a whole and
  // for a single tag.
  EXPECT_FALSE(ads.GetLastInterstitialClose());
  EXPECT_FALSE(ads.GetLastRewardedClose());
  EXPECT_FALSE(ads.GetLastRewardedClose("revive"));
  // State queries leave no record, so code that polls them does not fill the log.
  EXPECT_TRUE(log.records.empty());
}

TEST_F(DecoyStubsTest, PaymentsOnlyLogAndNeverCallBack) {
  DecoyPayments payments(aggregator);
  payments.Fetch(true);
  payments.Fetch(false);
  // The third form of Fetch takes a receiver for the fetched data. It is logged as "with
  // delegate", and the receiver must never run.
  payments.Fetch([this](std::shared_ptr<I::IFetchData>) { called.push_back("fetched"); });
  payments.Purchase("gold", Noting("error"));
  // Both forms of Purchase log the same text, so the log does not show whether a success callback
  // was given.
  payments.Purchase("gold", Noting("success"), Noting("error"));
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"DecoyPayments: Fetch with consume True is called.",
                                      "DecoyPayments: Fetch with consume False is called.",
                                      "DecoyPayments: Fetch with delegate is called.",
                                      "DecoyPayments: Purchase of gold is called.",
                                      "DecoyPayments: Purchase of gold is called."}));
  // Not even the error callbacks run. This differs from the rewarded ads, which answer "notReady"
  // at once: code that waits for either outcome of a purchase gets none.
  EXPECT_TRUE(called.empty());
  EXPECT_FALSE(payments.IsAlreadyPurchased("gold"));
  EXPECT_FALSE(payments.IsProductsReady());
  EXPECT_FALSE(payments.IsPurchaseVisible());
}

TEST_F(DecoyStubsTest, ProductDataIsAFreshZeroPricedRecordForTheTag) {
  DecoyPayments payments(aggregator);
  const auto product = payments.GetProductData("gold");
  EXPECT_EQ(product->Tag(), "gold");
  EXPECT_EQ(product->PriceInteger(), 0);
  EXPECT_EQ(product->PriceSingle(), 0.0f);
  EXPECT_EQ(product->Currency(), "");
  // The space after the number is part of the expected text; a plain "0" would fail.
  EXPECT_EQ(product->GetFullPriceInteger(0), "0 ");
  // This compares the pointers, not the contents. `product` is still held, so its address cannot
  // be reused, and a difference proves that the second call made a new object.
  EXPECT_NE(payments.GetProductData("gold"), product);
  EXPECT_TRUE(log.records.empty());
}

TEST_F(DecoyStubsTest, ThePlayerIsNeverSignedIn) {
  DecoyPlayer player(aggregator);
  player.InvokeAuthorization(Noting("success"), Noting("error"));
  // Without callbacks the sign-in must still log and must not call an empty function. That is why
  // two lines are expected below but only one "error".
  player.InvokeAuthorization(nullptr, nullptr);
  EXPECT_EQ(called, std::vector<std::string>{"error"});
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DecoyPlayer: InvokeAuthorization is called.",
                                                   "DecoyPlayer: InvokeAuthorization is called."}));
  // The identity getters answer with fixed text although nobody is signed in, so a filled name is
  // no sign of an authorised player.
  EXPECT_FALSE(player.IsAuthorized());
  EXPECT_EQ(player.Name(), "Decoy Player");
  EXPECT_EQ(player.Username(), "username");
  EXPECT_EQ(player.PlatformId(), "decoy-id");
  EXPECT_EQ(player.PlatformToken(), "stub-ticket");
}

TEST_F(DecoyStubsTest, ThePlatformIsUnknownAndOffersNothing) {
  // Made without an aggregator, and const, so every query below has to work on a const object.
  const DecoyPlatform platform;
  EXPECT_EQ(platform.Current(), I::PlatformType::Unknown);
  for (const bool flag : {platform.IsAdsAvailable(), platform.IsBannerAvailable(), platform.IsInterstitialAvailable(),
                          platform.IsRewardedAvailable(), platform.IsCombineAdsAvailable(),
                          platform.IsPaymentsAvailable(), platform.IsShareGameAvailable(),
                          platform.IsSuggestGamesAvailable()}) {
    EXPECT_FALSE(flag);
  }
}

TEST_F(DecoyStubsTest, FlagsAnswerTheCallersDefault) {
  DecoyFlags flags;
  // The defaults true, 7 and 0.25 differ from the zero values of their types, so a stub that
  // returned false or 0 would be caught.
  EXPECT_TRUE(flags.GetBool("f", true));
  EXPECT_EQ(flags.GetInt("f", 7), 7);
  EXPECT_EQ(flags.GetFloat("f", 0.25f), 0.25f);
  EXPECT_EQ(flags.GetString("f", "x"), "x");
  EXPECT_EQ(flags.GetString("f", ""), "");
  // Asking for a key with a default does not create it: "f" is still absent after the reads above.
  EXPECT_FALSE(flags.HasKey("f"));
}

TEST_F(DecoyStubsTest, AnalyticsThroughTheFacadeOnlyLog) {
  // All three stubs publish on the same aggregator, so the single list below also checks the order
  // of the calls across them.
  AnalyticsFacade analytics(std::make_shared<DecoyGameReady>(aggregator),
                            std::make_shared<DecoyEventsReporter>(aggregator),
                            std::make_shared<DecoyGameplayReporter>(aggregator));
  analytics.GameIsReady();
  analytics.Report("level");
  analytics.Report("level", I::EventStatus::Complete);
  analytics.Report("level", I::EventStatus::Fail);
  // The dictionary overload: the logged line says only "with dictionary", without the key "score"
  // or the value 12.
  analytics.Report("level", {{"score", std::any(12)}});
  analytics.GameplayStart();
  analytics.GameplayStop();
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"DecoyGameReady: GameIsReady called.",
                                                   "DecoyEventsReporter: Report level called.",
                                                   "DecoyEventsReporter: Report level with status Complete called.",
                                                   "DecoyEventsReporter: Report level with status Fail called.",
                                                   "DecoyEventsReporter: Report level with dictionary called.",
                                                   "DecoyGameplayReporter: GameplayStart called.",
                                                   "DecoyGameplayReporter: GameplayStop called."}));
}

TEST_F(DecoyStubsTest, TheStubLoggerPrintsNothing) {
  // Capturing starts before the logger exists, so output from its constructor would count as well.
  test_support::ConsoleLines console;
  DecoyLogger logger;
  // The logger was never given this aggregator, so a record published on it has no way to reach
  // the console through the logger.
  aggregator->Publish(M::LoggerSharedEvent::CreateError("Source", "record"));
  logger.Message("Source", "m");
  // Here the source is an object, the logger itself, instead of a string; that overload has to
  // stay silent too.
  logger.Warning(logger, "w");
  logger.Error("Source", "e");
  EXPECT_TRUE(console.lines.empty());
}

}  // namespace
