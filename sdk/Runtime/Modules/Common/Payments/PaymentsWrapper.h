#pragma once
// The payments module for hosted platforms, where the page or store that hosts the game sells
// the products. It keeps the host's product and purchase lists as last read, runs the purchase
// flow with the overlay, and consumes purchases: the host's purchase list holds one entry per
// purchase (the product's tag), and the count of purchases already consumed is kept per tag in
// the prefs' default container under "consume-count-<tag>". Consuming a tag runs the product's
// action once for every purchase beyond that count and raises the count with each success. The
// action is the caller's or, by default, the products template's.
//
// Purchase: the request is kept (a new one replaces it) and announced to the overlay; on the
// overlay's loading report the host is told to buy; its answer (Success, Unconsumed or Error)
// ends the request, so a repeated answer finds nothing to run. On Success the caller's action
// runs (an absent one is skipped) and the purchase is counted at once; without an action, the
// products template consumes the purchased tag once the fresh purchase list has come.
//
// Actions that wait for the fresh purchase list run once, at the next successful resolve; one
// that fails is logged and the others still run.
//
// Inside the engine's editor no hook is called: simulated purchases are kept in the engine's
// key-value store under "editor-payments-data", every tag reads as one test product (price text
// "1000", currency "VRL"), and the overlay's purchase popup answers.
//
// Built in two phases, since the prefetch asks the host: the final subclass's constructor calls
// Construct once its hooks are in place. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Payments/IPayments.h"
#include "Runtime/Interfaces/Payments/IPaymentsConsume.h"
#include "Runtime/Interfaces/Payments/IProductsTemplate.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Common/Payments/PendingActions.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/OverlayMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PaymentsPlatformEvent.h"

namespace brenwick5::VorlenGames::CommonModules {

class PaymentsWrapper : public Interfaces::IPayments,
                        public Interfaces::IPaymentsConsume,
                        public CoreInterfaces::ISubscriber<CoreModules::PaymentsPlatformEvent>,
                        public CoreInterfaces::ISubscriber<CoreModules::OverlayMasterEvent> {
 public:
  static constexpr std::string_view consumeKeyPrefix = "consume-count-";
  static constexpr std::string_view editorPaymentsKey = "editor-payments-data";

  ~PaymentsWrapper() override;
  PaymentsWrapper(const PaymentsWrapper&) = delete;
  PaymentsWrapper& operator=(const PaymentsWrapper&) = delete;

  // With consume, every tag of the products template is consumed once the fresh list has come.
  void Fetch(bool consume) final;
  // The caller gets the product list once the fresh purchase list has come, and consumes
  // through it.
  void Fetch(std::function<void(std::shared_ptr<Interfaces::IFetchData>)> onFetchSuccess) final;
  void Purchase(const std::string& productTag, std::function<void()> onError) final;
  void Purchase(const std::string& productTag, std::function<void()> onSuccess,
                std::function<void()> onError) final;
  bool IsAlreadyPurchased(const std::string& productTag) final;
  // Null for a tag that the host's product list lacks.
  std::shared_ptr<Interfaces::IProductData> GetProductData(const std::string& productTag) final;
  bool IsProductsReady() const final { return true; }
  bool IsPurchaseVisible() const final { return false; }

  void ConsumeProductByTag(const std::string& productTag) final;
  // Every failing run (an absent action fails every time) is logged and left uncounted, so it is
  // tried again at the next consumption; the prefs are saved once at the end.
  void ConsumeProductByAction(const std::string& productTag, std::function<void()> onProductConsume) final;
  void ConsumePurchasesByTemplate() final;
  std::string GetConsumeKey(const std::string& productTag) final;
  int GetConsumeCount(const std::string& productTag) final;
  void IncrementConsumeCount(const std::string& productTag, bool writePrefs) final;

  void OnEvent(CoreModules::PaymentsPlatformEvent eventToHandle) override;
  void OnEvent(CoreModules::OverlayMasterEvent eventToHandle) override;

 protected:
  PaymentsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher,
                  std::shared_ptr<Interfaces::IProductsTemplate> productsTemplate,
                  std::shared_ptr<Interfaces::IPrefs> prefs);

  // Reads the host's product and purchase lists. Once, from the final subclass's constructor.
  void Construct();

  // Start buying; answered later through the bridge with "Success" or "Error".
  virtual void InvokePurchaseExtern(const std::string& productTag) = 0;
  // Declared for the platforms; this base never calls it.
  virtual void ResolveServerProductsExtern() = 0;
  // Refresh the purchase list from the store's server; answered through the bridge.
  virtual void ResolveServerPurchasesExtern() = 0;
  // The lists as the host holds them now; empty when there is nothing.
  virtual std::vector<std::shared_ptr<Interfaces::IProductData>> ResolveCacheProductsExtern() = 0;
  virtual std::vector<std::string> ResolveCachePurchasesExtern() = 0;

 private:
  using ProductList = std::vector<std::shared_ptr<Interfaces::IProductData>>;

  struct PurchaseRequest {
    std::string productTag;
    bool purchaseAction = false;
    std::function<void()> onPurchaseSuccess;
    std::function<void()> onPurchaseError;
  };

  void PrefetchPayments();
  void StorePurchase(PurchaseRequest request);
  void InvokePurchaseByPlatform(const std::string& productTag);
  void ResolveServerPurchasesByPlatform();
  std::optional<ProductList> ResolveCacheProductsByPlatform();
  std::vector<std::string> ResolveCachePurchasesByPlatform();
  void AppendEditorPurchase(const std::string& productTag);
  void RunPendingConsume();
  void AnswerPurchase(CoreInterfaces::EventType answer);

  void Log(std::string message);
  void LogWarning(std::string message);
  void LogError(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  std::shared_ptr<Interfaces::IProductsTemplate> productsTemplate;
  std::shared_ptr<Interfaces::IPrefs> prefs;
  // Absent inside the editor.
  std::optional<ProductList> productsData;
  std::vector<std::string> purchasesData;
  // The purchase under way, until the host's answer.
  std::optional<PurchaseRequest> purchase;
  PendingActions pendingConsume;
  std::shared_ptr<Interfaces::IProductData> editorProduct;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PaymentsWrapper>) {
  return "brenwick5.VorlenGames.CommonModules.PaymentsWrapper";
}

}  // namespace brenwick5::VorlenGames::CommonModules
