// The payments wrapper on a real engine world with the SDK's aggregator; the test plays the host:
// its product and purchase lists, and its answers through the bridge (or, inside the editor, the
// purchase popup's answers).

#include "Runtime/Modules/Common/Payments/PaymentsWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Ads/HostPage.h"
#include "Common/TestSupport/RecordLines.h"
#include "Fakes/FakeModules.h"
#include "Runtime/Modules/Common/Payments/ProductData.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PaymentsMasterEvent.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Modules/Core/ProductsTemplate/DefaultProductsTemplate.h"
#include "engine/core/World.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CommonModules::PaymentsWrapper;
using brenwick5::VorlenGames::CommonModules::ProductData;
using sdk_modules_test::HostPage;
using sdk_modules_test::RecordLines;
using Lines = std::vector<std::string>;

struct PaymentsHost {
  std::vector<std::shared_ptr<I::IProductData>> products;
  // One entry per purchase, so a product bought three times appears three times.
  Lines purchases;
  // Requests made to the host, in order; reading the two lists above leaves no entry.
  Lines told;
};

// Replaces the host hooks of the wrapper. The two server hooks merely note that they were asked,
// and the answer comes when a test calls the bridge, so what happens between question and answer
// can be checked.
class PagePayments final : public PaymentsWrapper {
 public:
  PagePayments(std::shared_ptr<C::IEventAggregator> aggregator, std::shared_ptr<C::IEventDispatcher> dispatcher,
               std::shared_ptr<I::IProductsTemplate> products, std::shared_ptr<I::IPrefs> prefs, PaymentsHost& host)
      : PaymentsWrapper(std::move(aggregator), std::move(dispatcher), std::move(products), std::move(prefs)),
        host(host) {
    // Construction reads the host's lists through the overrides below, so it has to wait until the
    // base part is complete and the host reference is bound.
    Construct();
  }

 protected:
  void InvokePurchaseExtern(const std::string& productTag) override { host.told.push_back("buy " + productTag); }
  void ResolveServerProductsExtern() override { host.told.push_back("products"); }
  void ResolveServerPurchasesExtern() override { host.told.push_back("purchases"); }
  // Returned by value, like the purchases below: clearing the host's list later does not change
  // what the wrapper has already read.
  std::vector<std::shared_ptr<I::IProductData>> ResolveCacheProductsExtern() override { return host.products; }
  std::vector<std::string> ResolveCachePurchasesExtern() override { return host.purchases; }

 private:
  PaymentsHost& host;
};

// The default container's ints, and how often the container was written.
class CountingPrefs final : public sdk_test::FakePrefs {
 public:
  int GetInt(const std::string& key, int defaultValue) override {
    const auto found = ints.find(key);
    return found == ints.end() ? defaultValue : found->second;
  }
  // The value changes either way, but a write is counted only when the caller marks it important;
  // otherwise the write waits for Save.
  bool SetInt(const std::string& key, int writeValue, bool important) override {
    ints[key] = writeValue;
    if (important) ++writes;
    return important;
  }
  void Save() override { ++writes; }
  bool HasKey(const std::string& key) override { return ints.contains(key); }
  void DeleteKey(const std::string& key) override { ints.erase(key); }
  void DeleteAll() override { ints.clear(); }

  std::map<std::string, int> ints;
  // Lets tests tell one save after a batch from one save per consumed item.
  int writes = 0;
};

// One line per payments record and log record, in publishing order, and the callers' callbacks
// in between: "Payments ProductPurchase Invoke", "Message PagePayments: ...", "success".
class Journal final : public RecordLines {
 public:
  explicit Journal(std::shared_ptr<C::IEventAggregator> aggregator) : RecordLines(std::move(aggregator)) {
    ListenTagged<M::PaymentsMasterEvent>("Payments");
    ListenLogs();
  }
};

std::string Line(const std::string& message) { return "Message PagePayments: " + message; }
std::string Warning(const std::string& message) { return "Warning PagePayments: " + message; }
std::string Error(const std::string& message) { return "Error PagePayments: " + message; }
// Logged by the products template and not by the wrapper, hence the other sender name. Where the
// action runs, the "gold" note follows directly.
const std::string kGoldAction = "Message DefaultProductsTemplate: Invoking product (gold) in products template.";

// Joins the wrapper to a host, a bridge and counted prefs. The purchase list says how often a
// product was bought and the prefs how often it was consumed; most tests here set these two
// numbers and check what the wrapper does about the difference.
class PaymentsWrapperTest : public testing::Test {
 protected:
  explicit PaymentsWrapperTest(bool inEditor = false) {
    // Comes before SetUp builds the wrapper, so its construction already runs in the chosen
    // environment.
    world.application().SetIsEditor(inEditor);
    productsTemplate->Initialize(aggregator);
    // The one tag with an action; consuming "gems" through the template throws.
    productsTemplate->Actions()["gold"] = journal.Note("gold");
    host.products = {std::make_shared<ProductData>("gold", "250", "EUR")};
  }

  void SetUp() override { Build(); }
  // Assigning constructs the new wrapper before the old one is destroyed. Prefs, host and world
  // stay the same, so what a second build still knows must come from them.
  void Build() {
    payments = std::make_unique<PagePayments>(aggregator, dispatcher, productsTemplate, prefs, host);
    journal.Take();
  }
  // The host's answers.
  void Purchased(const std::string& value) { page.Call("OnPurchaseEvent", value); }
  void PurchasesResolved() { page.Call("OnResolvePurchases", "Success"); }
  // Takes the overlay's part: outside the editor, this report is what sends the purchase to the
  // host.
  void LoadingReported() { aggregator->Publish(M::OverlayMasterEvent::productPurchaseLoading); }
  // Writes the map directly, past SetInt, so preparing a count does not show up in `writes`.
  void Consumed(const std::string& tag, int count) { prefs->ints["consume-count-" + tag] = count; }
  int ConsumeCount(const std::string& tag) { return payments->GetConsumeCount(tag); }

  // First member, since the bridge object needs a current world, and so the last one destroyed.
  engine::World world{{}};
  std::shared_ptr<M::EventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<M::EventDispatcher> dispatcher = std::make_shared<M::EventDispatcher>();
  Journal journal{aggregator};
  HostPage page{aggregator};
  PaymentsHost host;
  std::shared_ptr<CountingPrefs> prefs = std::make_shared<CountingPrefs>();
  std::shared_ptr<M::DefaultProductsTemplate> productsTemplate = std::make_shared<M::DefaultProductsTemplate>();
  std::unique_ptr<PagePayments> payments;
};

TEST_F(PaymentsWrapperTest, ThePrefetchReadsTheHostsListsOnce) {
  // Set after SetUp has already built one wrapper, so a second has to be built to prefetch it.
  host.purchases = {"gold"};
  payments = std::make_unique<PagePayments>(aggregator, dispatcher, productsTemplate, prefs, host);
  EXPECT_EQ(journal.Take(), Lines{Line("Payments prefetch called.")});
  EXPECT_TRUE(payments->IsAlreadyPurchased("gold"));
  // Tags are compared with case.
  EXPECT_FALSE(payments->IsAlreadyPurchased("Gold"));
  ASSERT_NE(payments->GetProductData("gold"), nullptr);
  EXPECT_EQ(payments->GetProductData("gold")->GetFullPriceInteger(0), "250 EUR");
  EXPECT_EQ(payments->GetProductData("gems"), nullptr);
  EXPECT_EQ(payments->GetConsumeKey("gold"), "consume-count-gold");
  // The prefetch takes the lists the host already holds and does not ask it to resolve new ones.
  EXPECT_TRUE(host.told.empty());

  // Fresh lists are read only when the host reports them resolved.
  host.purchases.clear();
  EXPECT_TRUE(payments->IsAlreadyPurchased("gold"));
  PurchasesResolved();
  EXPECT_FALSE(payments->IsAlreadyPurchased("gold"));
  host.products.clear();
  page.Call("OnResolveProducts", "Success");
  EXPECT_EQ(payments->GetProductData("gold"), nullptr);
  EXPECT_EQ(journal.Take(), (Lines{Line("Resolve purchases success."), Line("Resolve products success.")}));
}

// With an action of its own the purchase is counted straight from the success answer, without
// waiting for a fresh purchase list. The host is told of it at the loading report, not at the
// request.
TEST_F(PaymentsWrapperTest, APurchaseWithAnActionRunsItOnceAndCountsThePurchaseAtOnce) {
  payments->Purchase("gold", journal.Note("success"), journal.Note("error"));
  EXPECT_EQ(journal.Take(), (Lines{Line("Purchase of gold is called."), "Payments ProductPurchase Invoke"}));
  LoadingReported();
  EXPECT_EQ(journal.Take(), Lines{"Payments ProductPurchase Begin"});
  EXPECT_EQ(host.told, Lines{"buy gold"});

  host.purchases = {"gold"};
  Purchased("Success");
  EXPECT_EQ(journal.Take(), (Lines{Line("Product gold purchase success."), "Payments ProductPurchase Success",
                                   "Payments ProductPurchase Close", Line("Product gold consume by action."),
                                   "success", Line("Product (gold) consume set to 1 times.")}));
  EXPECT_EQ(ConsumeCount("gold"), 1);
  // The new count is written once, together with the purchase.
  EXPECT_EQ(prefs->writes, 1);

  // The answer ended the request: a repeat runs nothing, and the template finds nothing left.
  Purchased("Success");
  EXPECT_EQ(journal.Take(), Lines{Warning("Purchase answer ignored: no purchase is under way.")});
  // Queues consumption through the template. The list holds "gold" once and the count is already
  // 1, so 1 - 1 = 0 and the action does not run a second time.
  payments->Fetch(true);
  PurchasesResolved();
  EXPECT_EQ(journal.Take(), (Lines{Line("Fetch with consume True is called."), Line("Resolve purchases success."),
                                   Line("Products (gold) are already consumed.")}));
}

TEST_F(PaymentsWrapperTest, AnAbsentSuccessActionIsSkippedAndThePurchaseStillCounted) {
  // An empty function in place of the success action: it is not called, but the count still rises
  // to 1.
  payments->Purchase("gold", std::function<void()>{}, journal.Note("error"));
  journal.Take();
  Purchased("Success");
  EXPECT_EQ(journal.Take(), (Lines{Line("Product gold purchase success."), "Payments ProductPurchase Success",
                                   "Payments ProductPurchase Close", Line("Product gold consume by action."),
                                   Line("Product (gold) consume set to 1 times.")}));
  EXPECT_EQ(ConsumeCount("gold"), 1);
}

// Without a success action the template does the work, and that needs the fresh list. The success
// therefore asks the host for purchases and queues the tag until they arrive.
TEST_F(PaymentsWrapperTest, ATemplatePurchaseConsumesItsOwnTagOnceTheFreshListHasCome) {
  payments->Purchase("gold", journal.Note("error"));
  Purchased("Success");
  // No loading report was sent, so "buy gold" is absent; this entry comes from the success answer.
  EXPECT_EQ(host.told, Lines{"purchases"});
  // A later purchase replaces the request, not the tag queued for consumption.
  payments->Purchase("gems", {});
  journal.Take();
  host.purchases = {"gold"};
  PurchasesResolved();
  EXPECT_EQ(journal.Take(), (Lines{Line("Resolve purchases success."), Line("Product (gold) not consumed 1 times."),
                                   Line("Consuming product (gold)."), kGoldAction, "gold",
                                   Line("Product (gold) consume set to 1 times.")}));
  EXPECT_EQ(ConsumeCount("gold"), 1);
  EXPECT_EQ(ConsumeCount("gems"), 0);
}

TEST_F(PaymentsWrapperTest, AnErrorRunsTheErrorCallbackAndAnUnconsumedAnswerRunsNothing) {
  payments->Purchase("gold", journal.Note("success"), journal.Note("error"));
  journal.Take();
  Purchased("Error");
  EXPECT_EQ(journal.Take(), (Lines{Warning("Product gold purchase error."), "Payments ProductPurchase Error",
                                   "Payments ProductPurchase Close", "error"}));

  payments->Purchase("gold", journal.Note("success"), journal.Note("error"));
  journal.Take();
  // Published directly on the aggregator. It yields the Success and Close records of a purchase,
  // but neither callback runs, and no count is changed or saved.
  aggregator->Publish(M::PaymentsPlatformEvent::productPurchaseUnconsumed);
  EXPECT_EQ(journal.Take(), (Lines{Line("Product gold purchase success (without consume)."),
                                   "Payments ProductPurchase Success", "Payments ProductPurchase Close"}));
  EXPECT_EQ(ConsumeCount("gold"), 0);
  EXPECT_EQ(prefs->writes, 0);
}

// Three purchases of "gold" less one consumed leave two runs, raising the count to 2 and then 3.
// The prefs are saved once after the batch, and "gems" in the same list is left alone.
TEST_F(PaymentsWrapperTest, ConsumingRunsTheActionForEveryPurchaseBeyondTheCountAndSavesOnce) {
  host.purchases = {"gold", "gems", "gold", "gold"};
  PurchasesResolved();
  Consumed("gold", 1);
  journal.Take();
  payments->ConsumeProductByTag("gold");
  EXPECT_EQ(journal.Take(),
            (Lines{Line("Product (gold) not consumed 2 times."), Line("Consuming product (gold)."), kGoldAction, "gold",
                   Line("Product (gold) consume set to 2 times."), Line("Consuming product (gold)."), kGoldAction,
                   "gold", Line("Product (gold) consume set to 3 times.")}));
  EXPECT_EQ(ConsumeCount("gold"), 3);
  EXPECT_EQ(prefs->writes, 1);

  payments->ConsumeProductByTag("gold");
  EXPECT_EQ(journal.Take(), Lines{Line("Products (gold) are already consumed.")});
  // With nothing left to consume, the early return also skips the save.
  EXPECT_EQ(prefs->writes, 1);
}

// 1 - 3 = -2 is not zero, so the "already consumed" exit is not taken. The loop has no runs, the
// count stays at 3 and the save at the end still happens.
TEST_F(PaymentsWrapperTest, ACountAboveThePurchasesRunsNothingButSaves) {
  host.purchases = {"gold"};
  PurchasesResolved();
  Consumed("gold", 3);
  journal.Take();
  payments->ConsumeProductByTag("gold");
  EXPECT_EQ(journal.Take(), Lines{Line("Product (gold) not consumed -2 times.")});
  EXPECT_EQ(ConsumeCount("gold"), 3);
  EXPECT_EQ(prefs->writes, 1);
}

// The count follows successful runs, not attempts: of three runs the second throws, so it goes
// from 1 to 2 and one purchase stays unconsumed. The exception does not leave the call.
TEST_F(PaymentsWrapperTest, AFailingRepetitionIsLoggedAndLeftUncounted) {
  host.purchases = {"gold", "gold", "gold"};
  PurchasesResolved();
  journal.Take();
  int calls = 0;
  payments->ConsumeProductByAction("gold", [&calls] {
    if (++calls == 2) throw std::runtime_error("out of stock");
  });
  EXPECT_EQ(journal.Take(),
            (Lines{Line("Product (gold) not consumed 3 times."), Line("Consuming product (gold)."),
                   Line("Product (gold) consume set to 1 times."), Line("Consuming product (gold)."),
                   Error("Consuming product (gold) threw an error: out of stock."), Line("Consuming product (gold)."),
                   Line("Product (gold) consume set to 2 times.")}));
  EXPECT_EQ(ConsumeCount("gold"), 2);
  EXPECT_EQ(prefs->writes, 1);

  // A tag that the template lacks fails every time, with the template's message.
  host.purchases = {"gems"};
  PurchasesResolved();
  journal.Take();
  // The double period in the expected line is right: the template's message ends with one and the
  // wrapper adds another.
  payments->ConsumeProductByTag("gems");
  EXPECT_EQ(journal.Take(),
            (Lines{Line("Product (gems) not consumed 1 times."), Line("Consuming product (gems)."),
                   Error("Consuming product (gems) threw an error: There is no (gems) in products template..")}));
  EXPECT_EQ(ConsumeCount("gems"), 0);
}

// Three fetches wait for one answer and run in the order they were made: the first receives its
// data, the second throws and is logged, the third consumes through the template.
TEST_F(PaymentsWrapperTest, AFailingPendingActionIsLoggedAndNeitherStopsNorRepeatsTheOthers) {
  host.purchases = {"gold"};
  std::shared_ptr<I::IFetchData> fetched;
  payments->Fetch([&fetched](std::shared_ptr<I::IFetchData> data) { fetched = std::move(data); });
  // Wrapped, since a lambda without captures would also convert to the bool of Fetch(consume).
  payments->Fetch(std::function<void(std::shared_ptr<I::IFetchData>)>(
      [](std::shared_ptr<I::IFetchData>) { throw std::runtime_error("caller failed"); }));
  payments->Fetch(true);
  // Each fetch asks the host on its own, even while an earlier one is still waiting.
  EXPECT_EQ(host.told, (Lines{"purchases", "purchases", "purchases"}));
  journal.Take();
  PurchasesResolved();
  EXPECT_EQ(journal.Take(), (Lines{Line("Resolve purchases success."),
                                   Error("Pending payments action threw an error: caller failed."),
                                   Line("Product (gold) not consumed 1 times."), Line("Consuming product (gold)."),
                                   kGoldAction, "gold", Line("Product (gold) consume set to 1 times.")}));
  // The queue was emptied by the first answer, including the action that threw, so a second answer
  // just logs its line.
  PurchasesResolved();
  EXPECT_EQ(journal.Take(), Lines{Line("Resolve purchases success.")});

  // The fetch hands over the product list and consumes through the wrapper.
  ASSERT_NE(fetched, nullptr);
  ASSERT_TRUE(fetched->Products().has_value());
  ASSERT_EQ(fetched->Products()->size(), 1u);
  EXPECT_EQ(fetched->Products()->front()->Tag(), "gold");
  // A second purchase against a count of 1 leaves one to consume, so "own action" runs once and
  // the count becomes 2.
  host.purchases = {"gold", "gold"};
  PurchasesResolved();
  journal.Take();
  fetched->ConsumeProduct("gold", journal.Note("own action"));
  EXPECT_EQ(journal.Take(), (Lines{Line("Product (gold) not consumed 1 times."), Line("Consuming product (gold)."),
                                   "own action", Line("Product (gold) consume set to 2 times.")}));
}

TEST_F(PaymentsWrapperTest, ResolveErrorsLeaveQueuedActionsWaiting) {
  payments->Fetch(true);
  // A failed resolve does not discard the queue; the consumption asked for above runs with the
  // next successful one.
  page.Call("OnResolvePurchases", "Error");
  journal.Take();
  host.purchases = {"gold"};
  PurchasesResolved();
  EXPECT_EQ(ConsumeCount("gold"), 1);
}

class PaymentsWrapperInEditorTest : public PaymentsWrapperTest {
 protected:
  PaymentsWrapperInEditorTest() : PaymentsWrapperTest(true) {}
};

// In the editor the host is left out. Purchases are kept in the world's store, and the success
// answer resolves them at once, so the template consumes "gold" without a call through the bridge.
TEST_F(PaymentsWrapperInEditorTest, TheStoreKeepsThePurchasesAndATemplatePurchaseIsConsumedAtOnce) {
  EXPECT_FALSE(payments->IsAlreadyPurchased("gold"));
  // Product data is made up for the tag asked for, even one that the host's list does not hold,
  // instead of the null returned on a page.
  const std::shared_ptr<I::IProductData> product = payments->GetProductData("anything");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->Tag(), "anything");
  EXPECT_EQ(product->GetFullPriceInteger(0), "1000 VRL");

  payments->Purchase("gold", journal.Note("error"));
  LoadingReported();
  // The purchase popup's answer.
  aggregator->Publish(M::PaymentsPlatformEvent::productPurchaseSuccess);
  EXPECT_EQ(journal.Take(),
            (Lines{Line("Purchase of gold is called."), "Payments ProductPurchase Invoke",
                   "Payments ProductPurchase Begin", Line("Product gold purchase success."),
                   "Payments ProductPurchase Success", "Payments ProductPurchase Close",
                   Line("Product gold consume by template."), Line("Resolve purchases success."),
                   Line("Product (gold) not consumed 1 times."), Line("Consuming product (gold)."), kGoldAction, "gold",
                   Line("Product (gold) consume set to 1 times.")}));
  // The purchases are stored as a JSON array of tags.
  EXPECT_EQ(world.store().GetString("editor-payments-data"), R"(["gold"])");
  EXPECT_TRUE(host.told.empty());

  std::shared_ptr<I::IFetchData> fetched;
  // The callback runs inside this call, so no resolve answer is needed before `fetched` is
  // checked.
  payments->Fetch([&fetched](std::shared_ptr<I::IFetchData> data) { fetched = std::move(data); });
  ASSERT_NE(fetched, nullptr);
  EXPECT_FALSE(fetched->Products().has_value()) << "the editor has no product list";

  // The simulated purchases outlive the module.
  Build();
  EXPECT_TRUE(payments->IsAlreadyPurchased("gold"));
}

}  // namespace
