/*
 * Extends IPaymentsState with operations to fetch, buy and look up products.
 */
#pragma once
// In-game purchases by product tag.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Payments/IFetchData.h"
#include "Runtime/Interfaces/Payments/IPaymentsState.h"
#include "Runtime/Interfaces/Payments/IProductData.h"

namespace brenwick5::VorlenGames::Interfaces {

class IPayments : public IPaymentsState {
 public:
  virtual void Fetch(bool consume) = 0;
  // Pass a std::function here: a plain function pointer converts to bool and selects the overload
  // above.
  virtual void Fetch(std::function<void(std::shared_ptr<IFetchData>)> onFetchSuccess) = 0;
  // The single callback here handles failure, not success; the three-argument form puts success
  // first.
  virtual void Purchase(const std::string& productTag, std::function<void()> onError) = 0;
  virtual void Purchase(const std::string& productTag, std::function<void()> onSuccess,
                        std::function<void()> onError) = 0;
  virtual bool IsAlreadyPurchased(const std::string& productTag) = 0;
  // Gives one product as a direct return value, while the callback form of Fetch delivers the list
  // through IFetchData.
  virtual std::shared_ptr<IProductData> GetProductData(const std::string& productTag) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPayments>) {
  return "brenwick5.VorlenGames.Interfaces.IPayments";
}

}  // namespace brenwick5::VorlenGames::Interfaces
