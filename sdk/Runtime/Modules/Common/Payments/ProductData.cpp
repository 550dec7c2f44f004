/*
 * Fills a product's whole and float prices from a single given price, as text, int or float, and
 * joins a price with its currency for display.
 */
#include "Runtime/Modules/Common/Payments/ProductData.h"

#include <cstdint>
#include <utility>

#include "Runtime/Modules/Common/Serialization/NumberText.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::CommonModules {

// Members are initialised in declaration order, so the whole-number parse runs first and its
// exception is the one a bad text gives.
ProductData::ProductData(std::string productTag, std::string_view priceValue, std::string priceCurrency)
    : tag(std::move(productTag)),
      priceInteger(priceValue.empty() ? 0 : NumberText::ParseInt(priceValue)),
      priceSingle(priceValue.empty() ? 0.0f : NumberText::ParseFloat(priceValue)),
      currency(std::move(priceCurrency)) {}

// A float holds whole numbers exactly only up to 16777216, so 16777217 gives a float price of
// 16777216.
ProductData::ProductData(std::string productTag, int priceValue, std::string priceCurrency)
    : tag(std::move(productTag)),
      priceInteger(priceValue),
      priceSingle(static_cast<float>(priceValue)),
      currency(std::move(priceCurrency)) {}

// A price of 2.5 gives the whole price 2, and 3.5 gives 4.
ProductData::ProductData(std::string productTag, float priceValue, std::string priceCurrency)
    : tag(std::move(productTag)),
      priceInteger(NumberText::ToInt(static_cast<double>(priceValue))),
      priceSingle(priceValue),
      currency(std::move(priceCurrency)) {}

std::string ProductData::GetFullPriceInteger(int addition) const {
  // The sum is made unsigned because signed overflow is undefined: 2147483647 plus 1 becomes
  // -2147483648.
  const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(priceInteger) + static_cast<std::uint32_t>(addition));
  return Support::Format("{0} {1}", sum, currency);
}

std::string ProductData::GetFullPriceSingle(float addition) const {
  return Support::Format("{0} {1}", priceSingle + addition, currency);
}

std::shared_ptr<Interfaces::IProductData> ProductData::WithTag(const std::string& productTag) const {
  // The int overload is taken, so a product priced 2.5 yields a copy with 2 and 2.0.
  return std::make_shared<ProductData>(productTag, priceInteger, currency);
}

}  // namespace brenwick5::VorlenGames::CommonModules
