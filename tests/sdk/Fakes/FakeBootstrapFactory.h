/*
 * Stands in for the SDK's module factory and records how the SDK boots. The factory methods go
 * through Call, which writes the journal and may throw, and those that hand out a ready-made fake
 * do so through Made. CreateEventAggregator also subscribes the factory to the aggregator it
 * returns, so published log records and root events land in the same journal, between the factory
 * calls that surround them. A test sets failAt or swaps a part before the SDK asks for it, then
 * reads journal, logRecords and the parts themselves.
 */
#pragma once
// Builds the fake modules with the real container and aggregator, and writes one journal of
// everything in the order it happened: each factory call by name, each log record the SDK
// publishes ("log: <text>") and the root event ("root: <source> <type>"). Naming a call in
// failAt makes that call throw std::runtime_error("<call> failed").

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Fakes/FakeEventDispatcher.h"
#include "Fakes/FakeModules.h"
#include "Runtime/CoreInterfaces/IBootstrapFactory.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/DependencyContainer/DependencyContainer.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/EnumNames.h"

namespace sdk_test {

namespace M = brenwick5::VorlenGames::CoreModules;

class FakeBootstrapFactory final : public C::IBootstrapFactory,
                                   public C::ISubscriber<M::LoggerSharedEvent>,
                                   public C::ISubscriber<M::RootMasterEvent> {
 public:
  // The aggregator outlives the test in the facade it was built for.
  ~FakeBootstrapFactory() override {
    // The subscriptions were made with a plain this, which keeps nothing alive, so they have to
    // end before the factory does; otherwise a later publish would reach a destroyed object.
    aggregator->Unsubscribe<M::LoggerSharedEvent>(this);
    aggregator->Unsubscribe<M::RootMasterEvent>(this);
  }

  std::shared_ptr<C::IPauseTemplate> ResolvePauseTemplate() override {
    return Made("ResolvePauseTemplate", pauseTemplate);
  }
  std::shared_ptr<I::IProductsTemplate> ResolveProductsTemplate() override {
    return Made("ResolveProductsTemplate", productsTemplate);
  }
  std::shared_ptr<I::IRewardsTemplate> ResolveRewardsTemplate() override {
    return Made("ResolveRewardsTemplate", rewardsTemplate);
  }
  std::unique_ptr<C::IDependencyContainer> CreateDependencyContainer() override {
    // Unlike the shared parts, a new container is made on each call and belongs to the caller; the
    // factory keeps no pointer through which a test could inspect it.
    Call("CreateDependencyContainer");
    return std::make_unique<M::DependencyContainer>();
  }
  std::shared_ptr<C::IEventAggregator> CreateEventAggregator() override {
    Call("CreateEventAggregator");
    // Subscribing comes after Call, so when failAt names this method the factory is never
    // subscribed. Records published before this point do not appear in the journal, since nobody
    // here is listening yet.
    aggregator->Subscribe<M::LoggerSharedEvent>(this);
    aggregator->Subscribe<M::RootMasterEvent>(this);
    return aggregator;
  }
  std::shared_ptr<C::IEventDispatcher> CreateEventDispatcher() override {
    return Made("CreateEventDispatcher", dispatcher);
  }
  std::shared_ptr<C::ILogger> CreateLogger() override { return Made("CreateLogger", logger); }
  std::shared_ptr<C::IPauseEvents> CreatePauseEvents() override {
    return Made("CreatePauseEvents", pauseEvents);
  }
  // The overlay is an int behind a shared_ptr<void>: it only has to be non-null and recognisable
  // by its address. The shared_ptr still deletes it as an int.
  std::shared_ptr<void> CreateOverlay() override { return Made("CreateOverlay", overlay); }
  // There is no object to hand out, so the call leaves only its journal entry, or throws when
  // failAt names it.
  void CreateJSCallbacks() override { Call("CreateJSCallbacks"); }
  std::shared_ptr<I::IAds> CreateAds() override { return Made("CreateAds", ads); }
  std::shared_ptr<I::IAnalytics> CreateAnalytics() override { return Made("CreateAnalytics", analytics); }
  std::shared_ptr<I::IAudio> CreateAudio() override { return Made("CreateAudio", audio); }
  std::shared_ptr<I::IDevice> CreateDevice() override { return Made("CreateDevice", device); }
  std::shared_ptr<I::IFlags> CreateFlags() override { return Made("CreateFlags", flags); }
  std::shared_ptr<I::ILanguage> CreateLanguage() override { return Made("CreateLanguage", language); }
  std::shared_ptr<I::IPayments> CreatePayments() override { return Made("CreatePayments", payments); }
  std::shared_ptr<I::IPlatform> CreatePlatform() override { return Made("CreatePlatform", platform); }
  std::shared_ptr<I::IPlayer> CreatePlayer() override { return Made("CreatePlayer", player); }
  std::shared_ptr<I::IPrefs> CreatePrefs() override { return Made("CreatePrefs", prefs); }
  std::shared_ptr<I::IRemote> CreateRemote() override { return Made("CreateRemote", remote); }
  std::shared_ptr<I::ISocials> CreateSocials() override { return Made("CreateSocials", socials); }
  std::shared_ptr<I::ITime> CreateTime() override { return Made("CreateTime", time); }

  void OnEvent(M::LoggerSharedEvent record) override {
    // The text is read before the record is moved into logRecords; in the other order the journal
    // could get an emptied message. The journal gives the record's place among the calls,
    // logRecords its remaining fields.
    journal.push_back("log: " + record.message);
    logRecords.push_back(std::move(record));
  }
  void OnEvent(M::RootMasterEvent record) override {
    journal.push_back("root: " + Text(record.eventSource) + " " + Text(record.eventType));
  }

  // Compared with the full method name, so "CreateAds" works and "Ads" matches nothing. While it
  // is unset, no call throws.
  std::string failAt;
  std::vector<std::string> journal;
  std::vector<M::LoggerSharedEvent> logRecords;

  // The destructor unsubscribes from whatever this pointer holds at that time, so it must not be
  // replaced once CreateEventAggregator has run.
  std::shared_ptr<M::EventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<FakeEventDispatcher> dispatcher = std::make_shared<FakeEventDispatcher>();
  std::shared_ptr<FakeLogger> logger = std::make_shared<FakeLogger>();
  std::shared_ptr<FakePauseEvents> pauseEvents = std::make_shared<FakePauseEvents>();
  std::shared_ptr<FakePauseTemplate> pauseTemplate = std::make_shared<FakePauseTemplate>();
  std::shared_ptr<FakeRewardsTemplate> rewardsTemplate = std::make_shared<FakeRewardsTemplate>();
  std::shared_ptr<FakeProductsTemplate> productsTemplate = std::make_shared<FakeProductsTemplate>();
  std::shared_ptr<int> overlay = std::make_shared<int>(0);
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
  // The type and the mobile flag are passed separately, because FakeDevice does not work out one
  // from the other.
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>(I::DeviceType::Mobile_Android, true);
  std::shared_ptr<FakeFlags> flags = std::make_shared<FakeFlags>();
  std::shared_ptr<FakeLanguage> language = std::make_shared<FakeLanguage>(I::LanguageType::Russian);
  std::shared_ptr<FakePayments> payments = std::make_shared<FakePayments>();
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>(I::PlatformType::Unknown);
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
  // FakePrefs is not final, so a test may put a derived double here before CreatePrefs is called.
  std::shared_ptr<FakePrefs> prefs = std::make_shared<FakePrefs>();
  std::shared_ptr<FakeRemote> remote = std::make_shared<FakeRemote>();
  std::shared_ptr<FakeSocials> socials = std::make_shared<FakeSocials>();
  std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();

 private:
  template <typename E>
  static std::string Text(E value) {
    return brenwick5::VorlenGames::Support::EnumText(value);
  }

  void Call(const std::string& name) {
    // The name is written before the check, so a failing call is still the journal's last entry at
    // the throw: with failAt "CreateAds" the journal ends in "CreateAds" and the error reads
    // "CreateAds failed".
    journal.push_back(name);
    if (name == failAt) throw std::runtime_error(name + " failed");
  }

  template <typename T>
  const std::shared_ptr<T>& Made(const std::string& name, const std::shared_ptr<T>& part) {
    // When Call throws, the part is not handed out. Otherwise the caller's return statement
    // converts the pointer to the interface type, sharing ownership, so the test and the SDK hold
    // the same object.
    Call(name);
    return part;
  }
};

}  // namespace sdk_test
