/*
 * Pairs a product list with a reference to the payments module, and turns its two consume
 * overloads into that module's by-tag and by-action calls.
 */
#include "Runtime/Modules/Common/Payments/FetchData.h"

#include <utility>

namespace brenwick5::VorlenGames::CommonModules {

FetchData::FetchData(Interfaces::IPaymentsConsume& paymentsConsume,
                     std::optional<std::vector<std::shared_ptr<Interfaces::IProductData>>> products)
    : paymentsConsume(paymentsConsume), products(std::move(products)) {}

void FetchData::ConsumeProduct(const std::string& productTag) { paymentsConsume.ConsumeProductByTag(productTag); }

// The action is handed on unchecked; PaymentsWrapper reports an empty one as a failed consumption.
void FetchData::ConsumeProduct(const std::string& productTag, std::function<void()> onProductConsume) {
  paymentsConsume.ConsumeProductByAction(productTag, std::move(onProductConsume));
}

}  // namespace brenwick5::VorlenGames::CommonModules
