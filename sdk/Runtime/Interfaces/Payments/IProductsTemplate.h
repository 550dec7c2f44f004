#pragma once
// The game's product actions by tag, run when a purchased product is consumed.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IProductsTemplate {
 public:
  virtual ~IProductsTemplate() = default;

  virtual const std::map<std::string, std::function<void()>>& Actions() const = 0;
  // Runs the action registered for the tag.
  virtual void ConsumeProduct(const std::string& productTag) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IProductsTemplate>) {
  return "brenwick5.VorlenGames.Interfaces.IProductsTemplate";
}

}  // namespace brenwick5::VorlenGames::Interfaces
