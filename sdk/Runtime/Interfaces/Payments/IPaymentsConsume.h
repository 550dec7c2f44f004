/*
 * Contract for consuming purchased products by tag, with a per-product key and count exposed next
 * to the consume calls. Every operation is pure virtual, so the counting and the saving belong to
 * the implementing class.
 */
#pragma once
// Consumption of purchased products, counted per product in the saves.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IPaymentsConsume {
 public:
  virtual ~IPaymentsConsume() = default;

  virtual void ConsumeProductByTag(const std::string& productTag) = 0;
  // The callback is taken by value, so an implementation can move it into its own storage and run
  // it after this call has returned.
  virtual void ConsumeProductByAction(const std::string& productTag,
                                      std::function<void()> onProductConsume) = 0;
  virtual void ConsumePurchasesByTemplate() = 0;
  virtual std::string GetConsumeKey(const std::string& productTag) = 0;
  virtual int GetConsumeCount(const std::string& productTag) = 0;
  virtual void IncrementConsumeCount(const std::string& productTag, bool writePrefs) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPaymentsConsume>) {
  return "brenwick5.VorlenGames.Interfaces.IPaymentsConsume";
}

}  // namespace brenwick5::VorlenGames::Interfaces
