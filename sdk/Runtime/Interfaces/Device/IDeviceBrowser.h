/*
 * Declares the single link-opening operation as its own interface, which IDevice combines with the
 * cursor and device information interfaces.
 */
#pragma once
// Opens a link outside the program.

#include <string>
#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::Interfaces {

class IDeviceBrowser {
 public:
  virtual ~IDeviceBrowser() = default;

  virtual void OpenURL(const std::string& targetURL) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDeviceBrowser>) {
  return "brenwick5.VorlenGames.Interfaces.IDeviceBrowser";
}

}  // namespace brenwick5::VorlenGames::Interfaces
