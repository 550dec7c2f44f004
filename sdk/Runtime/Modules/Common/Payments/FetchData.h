#pragma once
// What a fetch hands its caller: the product list as it was when the fetch was answered, and
// consumption through the payments module that made it, which must outlive it (it lives as
// long as the application).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Interfaces/Payments/IFetchData.h"
#include "Runtime/Interfaces/Payments/IPaymentsConsume.h"

namespace brenwick5::VorlenGames::CommonModules {

class FetchData final : public Interfaces::IFetchData {
 public:
  FetchData(Interfaces::IPaymentsConsume& paymentsConsume,
            std::optional<std::vector<std::shared_ptr<Interfaces::IProductData>>> products);

  std::optional<std::vector<std::shared_ptr<Interfaces::IProductData>>> Products() const override { return products; }
  void ConsumeProduct(const std::string& productTag) override;
  void ConsumeProduct(const std::string& productTag, std::function<void()> onProductConsume) override;

 private:
  Interfaces::IPaymentsConsume& paymentsConsume;
  std::optional<std::vector<std::shared_ptr<Interfaces::IProductData>>> products;
};

}  // namespace brenwick5::VorlenGames::CommonModules
