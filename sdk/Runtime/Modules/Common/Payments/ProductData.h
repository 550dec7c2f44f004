#pragma once
// One purchasable product: tag, price as a whole number and as a float, currency code. A value
// record, never changed after construction.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Payments/IProductData.h"

namespace brenwick5::VorlenGames::CommonModules {

class ProductData final : public Interfaces::IProductData {
 public:
  // An empty price text is 0; otherwise the text must be a whole number (blanks around it and a
  // leading sign allowed), read first as the whole price and then as the float price. A fraction
  // or other text is a FormatException, a number beyond 32 bits an OverflowException.
  ProductData(std::string productTag, std::string_view priceValue, std::string priceCurrency);
  ProductData(std::string productTag, int priceValue, std::string priceCurrency);
  // The whole price is the float rounded half to even; NaN or a value beyond 32 bits is an
  // OverflowException.
  ProductData(std::string productTag, float priceValue, std::string priceCurrency);

  std::string Tag() const override { return tag; }
  int PriceInteger() const override { return priceInteger; }
  float PriceSingle() const override { return priceSingle; }
  std::string Currency() const override { return currency; }
  // "<price + addition> <currency>"; the whole-number sum wraps as 32-bit arithmetic does.
  std::string GetFullPriceInteger(int addition) const override;
  std::string GetFullPriceSingle(float addition) const override;
  // Built from the whole price, so the copy's float price is the whole price too.
  std::shared_ptr<Interfaces::IProductData> WithTag(const std::string& productTag) const override;

 private:
  std::string tag;
  int priceInteger;
  float priceSingle;
  std::string currency;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ProductData>) {
  return "brenwick5.VorlenGames.CommonModules.ProductData";
}

}  // namespace brenwick5::VorlenGames::CommonModules
