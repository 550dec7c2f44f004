#pragma once
// One purchase as a host may report it: the tag of the product bought.

#include <string>

namespace brenwick5::VorlenGames::CommonModules {

struct ResolvePurchasesData {
  std::string productTag;
};

}  // namespace brenwick5::VorlenGames::CommonModules
