#pragma once
// Whether the products are known and whether a purchase is on screen.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IPaymentsState {
 public:
  virtual ~IPaymentsState() = default;

  virtual bool IsProductsReady() const = 0;
  virtual bool IsPurchaseVisible() const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPaymentsState>) {
  return "brenwick5.VorlenGames.Interfaces.IPaymentsState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
