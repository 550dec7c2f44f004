#pragma once
// One product's tag and price as the store reports it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IProductData {
 public:
  virtual ~IProductData() = default;

  virtual std::string Tag() const = 0;
  virtual int PriceInteger() const = 0;
  virtual float PriceSingle() const = 0;
  virtual std::string Currency() const = 0;
  virtual std::string GetFullPriceInteger(int addition) const = 0;
  virtual std::string GetFullPriceSingle(float addition) const = 0;
  // A copy with that tag.
  virtual std::shared_ptr<IProductData> WithTag(const std::string& productTag) const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IProductData>) {
  return "brenwick5.VorlenGames.Interfaces.IProductData";
}

}  // namespace brenwick5::VorlenGames::Interfaces
