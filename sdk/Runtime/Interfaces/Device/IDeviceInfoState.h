#pragma once
// What kind of device the program runs on; the game switches between touch and
// keyboard-and-mouse play on IsMobile.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Device/DeviceType.h"

namespace brenwick5::VorlenGames::Interfaces {

class IDeviceInfoState {
 public:
  virtual ~IDeviceInfoState() = default;

  virtual bool IsMobile() const = 0;
  virtual DeviceType Type() const = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDeviceInfoState>) {
  return "brenwick5.VorlenGames.Interfaces.IDeviceInfoState";
}

}  // namespace brenwick5::VorlenGames::Interfaces
