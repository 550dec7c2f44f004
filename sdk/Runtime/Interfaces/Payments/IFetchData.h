#pragma once
// The result of a fetch: the store's products, and consumption of the purchased ones.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Interfaces/Payments/IProductData.h"

namespace brenwick5::VorlenGames::Interfaces {

class IFetchData {
 public:
  virtual ~IFetchData() = default;

  // Absent inside the editor, which has no product list.
  virtual std::optional<std::vector<std::shared_ptr<IProductData>>> Products() const = 0;
  virtual void ConsumeProduct(const std::string& productTag) = 0;
  virtual void ConsumeProduct(const std::string& productTag, std::function<void()> onProductConsume) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IFetchData>) {
  return "brenwick5.VorlenGames.Interfaces.IFetchData";
}

}  // namespace brenwick5::VorlenGames::Interfaces
