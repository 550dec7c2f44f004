/*
 * Runs the purchase and consumption flows shared by the platforms. A purchase is stored and
 * announced, started when the overlay reports loading, and finished by a platform event.
 * Consumption compares how often a tag occurs in the purchase list with a count kept in prefs, and
 * runs an action for the difference. Work that needs a fresh list waits in pendingConsume until
 * the purchases have been resolved. In the engine's editor the platform calls are bypassed and
 * purchases live in the engine's preference store.
 */
#include "Runtime/Modules/Common/Payments/PaymentsWrapper.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Runtime/Modules/Common/Payments/FetchData.h"
#include "Runtime/Modules/Common/Payments/ProductData.h"
#include "Runtime/Modules/Common/Serialization/SerializationTools.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/PaymentsMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;
using CoreModules::PaymentsMasterEvent;

namespace {

bool InEditor() { return engine::Application::isEditor(); }

}  // namespace

PaymentsWrapper::PaymentsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                                 std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                                 std::shared_ptr<Interfaces::IProductsTemplate> productsTemplate,
                                 std::shared_ptr<Interfaces::IPrefs> prefs)
    : eventAggregator(std::move(eventAggregator)),
      eventDispatcher(std::move(eventDispatcher)),
      productsTemplate(std::move(productsTemplate)),
      prefs(std::move(prefs)),
      editorProduct(std::make_shared<ProductData>("editorProduct", "1000", "VRL")) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
  if (!this->productsTemplate) throw Support::ArgumentNullException("productsTemplate");
  if (!this->prefs) throw Support::ArgumentNullException("prefs");
  // Subscribing comes after the null checks: a constructor that throws never reaches its
  // destructor, so an earlier subscription would leave the aggregator with a dangling pointer.
  this->eventAggregator->Subscribe<CoreModules::PaymentsPlatformEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::OverlayMasterEvent>(this);
}

// Fills both lists from the platform's cache without a server request. It runs after construction,
// when the subscriptions are already in place.
void PaymentsWrapper::Construct() { PrefetchPayments(); }

// The aggregator does not own its subscribers, so this one must leave before it goes.
PaymentsWrapper::~PaymentsWrapper() {
  eventAggregator->Unsubscribe<CoreModules::PaymentsPlatformEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::OverlayMasterEvent>(this);
}

void PaymentsWrapper::Fetch(bool consume) {
  Log(Support::Format("Fetch with consume {0} is called.", consume));
  // Queued before the request goes out, so that even an immediate answer finds the action waiting.
  if (consume) pendingConsume.Subscribe([this] { ConsumePurchasesByTemplate(); });
  ResolveServerPurchasesByPlatform();
}

void PaymentsWrapper::Fetch(std::function<void(std::shared_ptr<Interfaces::IFetchData>)> onFetchSuccess) {
  Log("Fetch with delegate is called.");
  // The callback is kept until purchases resolve, and FetchData then copies the product list as it
  // stands at that moment. In the editor that list is nullopt.
  pendingConsume.Subscribe([this, onFetchSuccess = std::move(onFetchSuccess)] {
    if (!onFetchSuccess) return;
    onFetchSuccess(std::make_shared<FetchData>(*this, productsData));
  });
  ResolveServerPurchasesByPlatform();
}

// The false selects consumption through the products template on success; the overload below
// passes true and has its own onSuccess do that work.
void PaymentsWrapper::Purchase(const std::string& productTag, std::function<void()> onError) {
  StorePurchase({productTag, false, {}, std::move(onError)});
}

void PaymentsWrapper::Purchase(const std::string& productTag, std::function<void()> onSuccess,
                               std::function<void()> onError) {
  StorePurchase({productTag, true, std::move(onSuccess), std::move(onError)});
}

void PaymentsWrapper::StorePurchase(PurchaseRequest request) {
  Log("Purchase of " + request.productTag + " is called.");
  // Stored before publishing, because the overlay's loading event may come back during the publish
  // and needs the request. Only one request is held, so a newer one replaces it.
  purchase = std::move(request);
  eventAggregator->Publish(PaymentsMasterEvent::invokeProductPurchase);
}

// Looks at the last resolved list, where consumed purchases still count: consumption changes only
// the counter in prefs.
bool PaymentsWrapper::IsAlreadyPurchased(const std::string& productTag) {
  return std::find(purchasesData.begin(), purchasesData.end(), productTag) != purchasesData.end();
}

std::shared_ptr<Interfaces::IProductData> PaymentsWrapper::GetProductData(const std::string& productTag) {
  // In the editor any tag gets a product, built from editorProduct. Elsewhere the result is null
  // when no list was resolved or no tag matches.
  if (InEditor()) return editorProduct->WithTag(productTag);
  if (!productsData) return nullptr;
  for (const std::shared_ptr<Interfaces::IProductData>& product : *productsData) {
    if (product && product->Tag() == productTag) return product;
  }
  return nullptr;
}

void PaymentsWrapper::ConsumeProductByTag(const std::string& productTag) {
  ConsumeProductByAction(productTag, [this, productTag] { productsTemplate->ConsumeProduct(productTag); });
}

// Runs the action once for each purchase not yet counted as consumed. With a tag listed 3 times
// and a stored count of 1, missing is 2. If the first run throws and the second succeeds, the
// count becomes 2, and a later call tries the remaining one again.
void PaymentsWrapper::ConsumeProductByAction(const std::string& productTag, std::function<void()> onProductConsume) {
  const int consumed = GetConsumeCount(productTag);
  const auto purchased = static_cast<int>(std::count(purchasesData.begin(), purchasesData.end(), productTag));
  const int missing = purchased - consumed;
  if (missing == 0) {
    Log("Products (" + productTag + ") are already consumed.");
    return;
  }
  Log(Support::Format("Product ({0}) not consumed {1} times.", productTag, missing));
  for (int repetition = 0; repetition < missing; ++repetition) {
    Log("Consuming product (" + productTag + ").");
    try {
      // Thrown inside the try, so an empty action is logged like any other failure and leaves the
      // count alone.
      if (!onProductConsume) throw Support::InvalidOperationException("No consume action was given");
      onProductConsume();
    } catch (const std::exception& failure) {
      LogError("Consuming product (" + productTag + ") threw an error: " + failure.what() + ".");
      continue;
    }
    // Raised only after the action returned, so a failed run stays owed. The false leaves saving
    // to the single Save after the loop.
    IncrementConsumeCount(productTag, false);
  }
  prefs->Save();
}

// Only tags that have a template action are visited; other purchases stay unconsumed here.
void PaymentsWrapper::ConsumePurchasesByTemplate() {
  for (const auto& [productTag, action] : productsTemplate->Actions()) ConsumeProductByTag(productTag);
}

std::string PaymentsWrapper::GetConsumeKey(const std::string& productTag) {
  return std::string(consumeKeyPrefix) + productTag;
}

int PaymentsWrapper::GetConsumeCount(const std::string& productTag) {
  return prefs->GetInt(GetConsumeKey(productTag), 0);
}

void PaymentsWrapper::IncrementConsumeCount(const std::string& productTag, bool writePrefs) {
  const int count = GetConsumeCount(productTag) + 1;
  prefs->SetInt(GetConsumeKey(productTag), count, writePrefs);
  Log(Support::Format("Product ({0}) consume set to {1} times.", productTag, count));
}

void PaymentsWrapper::OnEvent(CoreModules::PaymentsPlatformEvent eventToHandle) {
  const EventType type = eventToHandle.eventType;
  switch (eventToHandle.eventSource) {
    case EventSource::ResolveProducts:
      if (type != EventType::Success) return;
      Log("Resolve products success.");
      productsData = ResolveCacheProductsByPlatform();
      return;
    case EventSource::ResolvePurchases:
      if (type != EventType::Success) return;
      Log("Resolve purchases success.");
      // The list must be replaced before the pending actions run, since they count purchases in
      // it.
      purchasesData = ResolveCachePurchasesByPlatform();
      RunPendingConsume();
      return;
    case EventSource::ProductPurchase:
      if (type == EventType::Success || type == EventType::Unconsumed || type == EventType::Error) {
        AnswerPurchase(type);
      }
      return;
    default:
      return;
  }
}

// Second step of a purchase. A loading event from another source, or one without a stored request,
// is ignored. The request stays stored because the platform's answer still needs its callbacks.
void PaymentsWrapper::OnEvent(CoreModules::OverlayMasterEvent eventToHandle) {
  const bool loading =
      eventToHandle.eventSource == EventSource::ProductPurchase && eventToHandle.eventType == EventType::Loading;
  if (!loading || !purchase) return;
  eventAggregator->Publish(PaymentsMasterEvent::productPurchaseBegin);
  InvokePurchaseByPlatform(purchase->productTag);
}

// The answer ends the request: it is taken out first, so a repeated answer, or a purchase that
// one of the callbacks starts, is not mistaken for this one.
void PaymentsWrapper::AnswerPurchase(EventType answer) {
  if (!purchase) {
    LogWarning("Purchase answer ignored: no purchase is under way.");
    return;
  }
  PurchaseRequest request = std::move(*purchase);
  purchase.reset();
  const std::string& tag = request.productTag;
  if (answer == EventType::Error) {
    LogWarning("Product " + tag + " purchase error.");
    eventAggregator->Publish(PaymentsMasterEvent::productPurchaseError);
    eventAggregator->Publish(PaymentsMasterEvent::productPurchaseClose);
    // Runs last, after listeners have been told of the error and the close.
    if (request.onPurchaseError) request.onPurchaseError();
    return;
  }
  Log(answer == EventType::Success ? "Product " + tag + " purchase success."
                                   : "Product " + tag + " purchase success (without consume).");
  eventAggregator->Publish(PaymentsMasterEvent::productPurchaseSuccess);
  eventAggregator->Publish(PaymentsMasterEvent::productPurchaseClose);
  // Must precede the resolve below, which reads the editor's purchases back from the same store.
  if (InEditor()) AppendEditorPurchase(tag);
  // An Unconsumed answer stops here: success and close are announced, but no callback runs and no
  // count changes.
  if (answer != EventType::Success) return;
  if (request.purchaseAction) {
    Log("Product " + tag + " consume by action.");
    if (request.onPurchaseSuccess) request.onPurchaseSuccess();
    // Counted after the callback, so one that throws leaves the purchase unconsumed.
    IncrementConsumeCount(tag, true);
  } else {
    Log("Product " + tag + " consume by template.");
    // The lambda captures its own copy of the tag, because request is gone once this method
    // returns.
    pendingConsume.Subscribe([this, tag] { ConsumeProductByTag(tag); });
    ResolveServerPurchasesByPlatform();
  }
}

void PaymentsWrapper::PrefetchPayments() {
  Log("Payments prefetch called.");
  productsData = ResolveCacheProductsByPlatform();
  purchasesData = ResolveCachePurchasesByPlatform();
}

void PaymentsWrapper::InvokePurchaseByPlatform(const std::string& productTag) {
  // In the editor nothing is started; the request waits for a ProductPurchase event.
  if (!InEditor()) InvokePurchaseExtern(productTag);
}

void PaymentsWrapper::ResolveServerPurchasesByPlatform() {
  if (InEditor()) {
    // Publishes the same success event that OnEvent handles, so editor fetches follow the normal
    // path through the list refresh and pending actions.
    eventAggregator->Publish(CoreModules::PaymentsPlatformEvent::resolvePurchasesSuccess);
  } else {
    ResolveServerPurchasesExtern();
  }
}

std::optional<PaymentsWrapper::ProductList> PaymentsWrapper::ResolveCacheProductsByPlatform() {
  if (InEditor()) return std::nullopt;
  return ResolveCacheProductsExtern();
}

std::vector<std::string> PaymentsWrapper::ResolveCachePurchasesByPlatform() {
  if (!InEditor()) return ResolveCachePurchasesExtern();
  return SerializationTools::DecodeJSON<std::vector<std::string>>(
      engine::PreferenceStore::GetString(editorPaymentsKey, ""));
}

// Rewrites the stored JSON array with the tag added at the end. Duplicates are kept on purpose of
// counting: buying "a" twice stores ["a","a"], which is two purchases to consume.
void PaymentsWrapper::AppendEditorPurchase(const std::string& productTag) {
  auto purchases = SerializationTools::DecodeJSON<std::vector<std::string>>(
      engine::PreferenceStore::GetString(editorPaymentsKey, ""));
  purchases.push_back(productTag);
  engine::PreferenceStore::SetString(editorPaymentsKey, SerializationTools::EncodeJSON(purchases));
}

void PaymentsWrapper::RunPendingConsume() {
  // The handler turns a failing action into an error log entry.
  pendingConsume.Invoke([this](const std::exception& failure) {
    LogError(std::string("Pending payments action threw an error: ") + failure.what() + ".");
  });
}

void PaymentsWrapper::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void PaymentsWrapper::LogWarning(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}

void PaymentsWrapper::LogError(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateError(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::CommonModules
