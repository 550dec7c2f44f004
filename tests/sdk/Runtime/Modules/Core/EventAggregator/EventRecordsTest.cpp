/*
 * Fixes the contents of the ready-made event records and of the factories that build the others.
 * Each preset is reduced by Preset to its source and type next to the expected pair, so records of
 * unrelated classes go through one parameterised test. The plain tests after it cover what a pair
 * cannot show: the seconds of a countdown, the score fields, the name a log record gives its
 * source, and the set of sources that a pause record shares with its creator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/AdsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PauseMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PaymentsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PrefsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/AdsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/OverlayScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/EnumNames.h"

namespace records_test {

// Logging code in a base names the run-time class that is logging.
class LoggingBase {
 public:
  // A virtual function makes the class polymorphic. Without one, a reference to LoggingBase could
  // not reveal which derived class it refers to.
  virtual ~LoggingBase() = default;
  brenwick5::VorlenGames::CoreModules::LoggerSharedEvent Announce() const {
    // Here *this has the static type LoggingBase, so the name of the derived class can only come
    // from the run-time type.
    return brenwick5::VorlenGames::CoreModules::LoggerSharedEvent::CreateWarning(*this, "ready");
  }
};
// Adds nothing but a class name. The test expects it bare, as "EngineFlavour", without the
// namespace.
class EngineFlavour final : public LoggingBase {};

// A minimal table for filling a record. The test only checks that the same table object comes
// back, so its contents do not matter there.
class OneRowTable final : public brenwick5::VorlenGames::Interfaces::IScoreTable {
 public:
  // Gives the same row for every index, including those outside Count.
  brenwick5::VorlenGames::Interfaces::PlayerScore operator[](int) const override { return {"a", 1, 2, "b"}; }
  int Count() const override { return 1; }
};

}  // namespace records_test

namespace {

using namespace brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CoreInterfaces::EventSource;
using brenwick5::VorlenGames::CoreInterfaces::EventType;
using brenwick5::VorlenGames::Support::EnumText;

// Holds the actual pair beside the expected one, so the test body needs to know nothing about the
// record's class.
struct PresetCase {
  std::string preset;
  EventSource source;
  EventType type;
  // The expected pair is written out in the tables below and not derived from the preset's name,
  // as in interruptCountdown, which is source Countdown with type Interrupt.
  EventSource expectedSource;
  EventType expectedType;
  friend void PrintTo(const PresetCase& c, std::ostream* out) { *out << c.preset; }
};

// Works for any record that has eventSource and eventType. Both values are copied, so the case
// keeps no reference to the record.
template <typename TRecord>
PresetCase Preset(std::string name, const TRecord& record, EventSource expectedSource,
                  EventType expectedType) {
  return {std::move(name), record.eventSource, record.eventType, expectedSource, expectedType};
}

class EventPreset : public testing::TestWithParam<PresetCase> {};

TEST_P(EventPreset, HasItsSourceAndType) {
  // Compares text such as "Interstitial Invoke", so a failure prints both names, where the bare
  // enumeration values would print as numbers.
  EXPECT_EQ(EnumText(GetParam().source) + " " + EnumText(GetParam().type),
            EnumText(GetParam().expectedSource) + " " + EnumText(GetParam().expectedType));
}

using S = EventSource;
using T = EventType;

// GoogleTest evaluates these values when it is initialised from main, not during static
// initialisation, so the presets defined in other source files are already constructed when they
// are read. The preset string becomes the test's suffix and must be unique within this list.
INSTANTIATE_TEST_SUITE_P(
    MasterEvents, EventPreset,
    testing::Values(
        Preset("Ads_invokeInterstitial", AdsMasterEvent::invokeInterstitial, S::Interstitial, T::Invoke),
        Preset("Ads_interstitialBegin", AdsMasterEvent::interstitialBegin, S::Interstitial, T::Begin),
        Preset("Ads_interstitialClose", AdsMasterEvent::interstitialClose, S::Interstitial, T::Close),
        Preset("Ads_interstitialError", AdsMasterEvent::interstitialError, S::Interstitial, T::Error),
        Preset("Ads_interruptCountdown", AdsMasterEvent::interruptCountdown, S::Countdown, T::Interrupt),
        Preset("Ads_countdownBegin", AdsMasterEvent::countdownBegin, S::Countdown, T::Begin),
        Preset("Ads_countdownClose", AdsMasterEvent::countdownClose, S::Countdown, T::Close),
        Preset("Ads_invokeRewarded", AdsMasterEvent::invokeRewarded, S::Rewarded, T::Invoke),
        Preset("Ads_rewardedBegin", AdsMasterEvent::rewardedBegin, S::Rewarded, T::Begin),
        Preset("Ads_rewardedClose", AdsMasterEvent::rewardedClose, S::Rewarded, T::Close),
        Preset("Ads_rewardedError", AdsMasterEvent::rewardedError, S::Rewarded, T::Error),
        Preset("Overlay_interstitialLoading", OverlayMasterEvent::interstitialLoading, S::Interstitial,
               T::Loading),
        Preset("Overlay_countdownBeforePause", OverlayMasterEvent::countdownBeforePause, S::Countdown,
               T::BeforePause),
        Preset("Overlay_countdownAfterPause", OverlayMasterEvent::countdownAfterPause, S::Countdown,
               T::AfterPause),
        Preset("Overlay_rewardedLoading", OverlayMasterEvent::rewardedLoading, S::Rewarded, T::Loading),
        Preset("Overlay_productPurchaseLoading", OverlayMasterEvent::productPurchaseLoading,
               S::ProductPurchase, T::Loading),
        Preset("Payments_invokeProductPurchase", PaymentsMasterEvent::invokeProductPurchase,
               S::ProductPurchase, T::Invoke),
        Preset("Payments_productPurchaseBegin", PaymentsMasterEvent::productPurchaseBegin, S::ProductPurchase,
               T::Begin),
        Preset("Payments_productPurchaseClose", PaymentsMasterEvent::productPurchaseClose, S::ProductPurchase,
               T::Close),
        Preset("Payments_productPurchaseSuccess", PaymentsMasterEvent::productPurchaseSuccess,
               S::ProductPurchase, T::Success),
        Preset("Payments_productPurchaseError", PaymentsMasterEvent::productPurchaseError, S::ProductPurchase,
               T::Error),
        Preset("Prefs_writePrefsSuccess", PrefsMasterEvent::writePrefsSuccess, S::WritePrefs, T::Success),
        Preset("Root_constructorSuccess", RootMasterEvent::constructorSuccess, S::Constructor, T::Success)),
    [](const testing::TestParamInfo<PresetCase>& info) { return info.param.preset; });

// Some names, such as Ads_interstitialBegin, also occur in the list above. The prefix
// PlatformAndScopeEvents keeps the full test names distinct.
INSTANTIATE_TEST_SUITE_P(
    PlatformAndScopeEvents, EventPreset,
    testing::Values(
        Preset("Ads_interstitialBegin", AdsPlatformEvent::interstitialBegin, S::Interstitial, T::Begin),
        Preset("Ads_interstitialClose", AdsPlatformEvent::interstitialClose, S::Interstitial, T::Close),
        Preset("Ads_interstitialError", AdsPlatformEvent::interstitialError, S::Interstitial, T::Error),
        Preset("Ads_rewardedBegin", AdsPlatformEvent::rewardedBegin, S::Rewarded, T::Begin),
        Preset("Ads_rewardedSuccess", AdsPlatformEvent::rewardedSuccess, S::Rewarded, T::Success),
        Preset("Ads_rewardedClose", AdsPlatformEvent::rewardedClose, S::Rewarded, T::Close),
        Preset("Ads_rewardedError", AdsPlatformEvent::rewardedError, S::Rewarded, T::Error),
        Preset("Payments_resolveProductsSuccess", PaymentsPlatformEvent::resolveProductsSuccess,
               S::ResolveProducts, T::Success),
        Preset("Payments_resolveProductsError", PaymentsPlatformEvent::resolveProductsError,
               S::ResolveProducts, T::Error),
        Preset("Payments_resolvePurchasesSuccess", PaymentsPlatformEvent::resolvePurchasesSuccess,
               S::ResolvePurchases, T::Success),
        Preset("Payments_resolvePurchasesError", PaymentsPlatformEvent::resolvePurchasesError,
               S::ResolvePurchases, T::Error),
        Preset("Payments_productPurchaseSuccess", PaymentsPlatformEvent::productPurchaseSuccess,
               S::ProductPurchase, T::Success),
        Preset("Payments_productPurchaseUnconsumed", PaymentsPlatformEvent::productPurchaseUnconsumed,
               S::ProductPurchase, T::Unconsumed),
        Preset("Payments_productPurchaseError", PaymentsPlatformEvent::productPurchaseError,
               S::ProductPurchase, T::Error),
        Preset("Prefs_resolvePrefsSuccess", PrefsPlatformEvent::resolvePrefsSuccess, S::ResolvePrefs,
               T::Success),
        Preset("Prefs_resolvePrefsError", PrefsPlatformEvent::resolvePrefsError, S::ResolvePrefs, T::Error),
        Preset("Prefs_writePrefsSuccess", PrefsPlatformEvent::writePrefsSuccess, S::WritePrefs, T::Success),
        Preset("Prefs_writePrefsError", PrefsPlatformEvent::writePrefsError, S::WritePrefs, T::Error),
        Preset("Socials_scoreTableError", SocialsPlatformEvent::scoreTableError, S::ScoreTable, T::Error),
        Preset("OverlayScope_invokeInterstitial", OverlayScopeEvent::invokeInterstitial, S::Interstitial,
               T::Invoke),
        Preset("OverlayScope_countdownBeforePause", OverlayScopeEvent::countdownBeforePause, S::Countdown,
               T::BeforePause),
        Preset("PrefsScope_writePrefsRequest", PrefsScopeEvent::writePrefsRequest, S::WritePrefs,
               T::Request)),
    [](const testing::TestParamInfo<PresetCase>& info) { return info.param.preset; });

// A subscriber reading seconds from a preset gets 0; only the countdown carries them.
TEST(CountdownRecords, OnlyTheCountdownFactoryCarriesSeconds) {
  EXPECT_EQ(AdsMasterEvent::invokeInterstitial.warningSeconds, 0);
  // countdownBegin belongs to the countdown and still carries no seconds. A subscriber has to take
  // them from the Invoke record that came out of the factory.
  EXPECT_EQ(AdsMasterEvent::countdownBegin.pauseSeconds, 0);
  EXPECT_EQ(OverlayMasterEvent::countdownBeforePause.warningSeconds, 0);

  // The warning comes first and the pause second. The two numbers differ so that swapped arguments
  // would be caught: 3 must be read back as warningSeconds and 2 as pauseSeconds.
  const AdsMasterEvent ads = AdsMasterEvent::InvokeCountdown(3, 2);
  EXPECT_EQ(EnumText(ads.eventSource) + " " + EnumText(ads.eventType), "Countdown Invoke");
  EXPECT_EQ(ads.warningSeconds, 3);
  EXPECT_EQ(ads.pauseSeconds, 2);
  // The overlay record has a factory of its own with the same argument order, checked with other
  // numbers.
  const OverlayMasterEvent overlay = OverlayMasterEvent::InvokeCountdown(5, 1);
  EXPECT_EQ(EnumText(overlay.eventSource) + " " + EnumText(overlay.eventType), "Countdown Invoke");
  EXPECT_EQ(overlay.warningSeconds, 5);
  EXPECT_EQ(overlay.pauseSeconds, 1);
}

// Guards the order of the last two constructor arguments and then the defaults: a record made
// without a table has a null one, so subscribers must check the pointer before they use it.
TEST(SocialsPlatformEvent, TakesTheTableBeforeTheScore) {
  const auto table = std::make_shared<records_test::OneRowTable>();
  // After source and type come the text, the table and the score. The three values differ in kind,
  // so each field shows where its argument went.
  const SocialsPlatformEvent record(S::ScoreTable, T::Success, "[]", table, 7);
  EXPECT_EQ(record.scoreTable, table);
  EXPECT_EQ(record.scoreValue, 7);
  EXPECT_EQ(record.eventValue, "[]");

  // The factory for a bare score takes only the number, 12 here, and leaves the text empty and the
  // table null.
  const SocialsPlatformEvent score = SocialsPlatformEvent::CreateScoreEvent(S::ScoreValue, T::Success, 12);
  EXPECT_EQ(score.scoreValue, 12);
  EXPECT_EQ(score.eventValue, "");
  EXPECT_EQ(score.scoreTable, nullptr);
  // A preset has no score to give, so it reads as 0. That alone does not tell an error from a real
  // score of 0; the event type does.
  EXPECT_EQ(SocialsPlatformEvent::scoreTableError.scoreValue, 0);
  EXPECT_EQ(SocialsPlatformEvent::scoreTableError.scoreTable, nullptr);
}

// Announce is defined in LoggingBase but called on an EngineFlavour, so the record must say
// "EngineFlavour". A name taken from the static type would read "LoggingBase".
TEST(LoggerSharedEvent, AnObjectSourceIsNamedByItsRunTimeClass) {
  const records_test::EngineFlavour flavour;
  const LoggerSharedEvent record = flavour.Announce();
  EXPECT_EQ(record.sourceName, "EngineFlavour");
  EXPECT_EQ(record.eventType, T::Warning);
  EXPECT_EQ(record.message, "ready");

  // The other two factories also accept an object as source and differ in the event type they set.
  EXPECT_EQ(LoggerSharedEvent::CreateMessage(flavour, "m").eventType, T::Message);
  EXPECT_EQ(LoggerSharedEvent::CreateError(flavour, "e").eventType, T::Error);
  // A text source is used as the name just as it stands, not replaced by the name of a string
  // class.
  EXPECT_EQ(LoggerSharedEvent::CreateMessage("Named", "m").sourceName, "Named");
}

// The pause template hands out its live set: a record read later shows the later sources.
TEST(PauseMasterEvent, RefersToTheLiveSetOfSources) {
  const auto sources =
      std::make_shared<PauseMasterEvent::SourceSet>(PauseMasterEvent::SourceSet{S::ApplicationFocus});
  // The record takes the shared pointer and not a copy of the set, so it also keeps the set alive
  // for as long as the record exists.
  const PauseMasterEvent record(true, sources);
  // Inserted after the record was built. With a copied set the record would still hold
  // ApplicationFocus alone; here it shows both. A subscriber that needs the sources as they were
  // at publishing time has to copy them itself.
  sources->insert(S::ApplicationPause);
  EXPECT_EQ(*record.pauseSources, (PauseMasterEvent::SourceSet{S::ApplicationFocus, S::ApplicationPause}));
}

}  // namespace
