#pragma once
// One product as a host may report it, before it becomes a ProductData.

#include <string>

namespace brenwick5::VorlenGames::CommonModules {

struct ResolveProductData {
  std::string productTag;
  std::string priceValue;
  std::string priceCurrency;
};

}  // namespace brenwick5::VorlenGames::CommonModules
