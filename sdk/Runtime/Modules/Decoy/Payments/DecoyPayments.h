#pragma once
// The payments module where the platform has none: no products, nothing purchased. Requests only
// log; no callback is ever called.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Payments/IPayments.h"

namespace brenwick5::VorlenGames::DecoyModules {

class DecoyPayments final : public Interfaces::IPayments {
 public:
  explicit DecoyPayments(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  bool IsProductsReady() const override { return false; }
  bool IsPurchaseVisible() const override { return false; }
  void Fetch(bool consume) override;
  void Fetch(std::function<void(std::shared_ptr<Interfaces::IFetchData>)> onFetchSuccess) override;
  void Purchase(const std::string& productTag, std::function<void()> onError) override;
  void Purchase(const std::string& productTag, std::function<void()> onSuccess,
                std::function<void()> onError) override;
  bool IsAlreadyPurchased(const std::string&) override { return false; }
  // A new record for the tag each time, priced 0 with no currency.
  std::shared_ptr<Interfaces::IProductData> GetProductData(const std::string& productTag) override;

 private:
  void Log(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<DecoyPayments>) {
  return "brenwick5.VorlenGames.DecoyModules.DecoyPayments";
}

}  // namespace brenwick5::VorlenGames::DecoyModules
