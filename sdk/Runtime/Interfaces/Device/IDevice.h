#pragma once
// The device module: device information, cursor and link opening in one.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Device/IDeviceBrowser.h"
#include "Runtime/Interfaces/Device/IDeviceCursorState.h"
#include "Runtime/Interfaces/Device/IDeviceInfoState.h"

namespace brenwick5::VorlenGames::Interfaces {

class IDevice : public IDeviceInfoState, public IDeviceCursorState, public IDeviceBrowser {};

constexpr std::string_view FullTypeNameOf(std::type_identity<IDevice>) {
  return "brenwick5.VorlenGames.Interfaces.IDevice";
}

}  // namespace brenwick5::VorlenGames::Interfaces
