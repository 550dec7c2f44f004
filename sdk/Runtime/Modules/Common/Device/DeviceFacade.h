/*
 * Joins three independent device parts behind one IDevice object. Getters ask their part at each
 * call and setters write straight to it, so the facade holds no copy that could go stale. The
 * methods do no null checks of their own because the constructor has already refused missing
 * parts.
 */
#pragma once
// The device module: device information, cursor and link opening, each forwarded unchanged to
// the part that provides it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Device/IDevice.h"

namespace brenwick5::VorlenGames::CommonModules {

class DeviceFacade final : public Interfaces::IDevice {
 public:
  DeviceFacade(std::shared_ptr<Interfaces::IDeviceInfoState> deviceInfoState,
               std::shared_ptr<Interfaces::IDeviceCursorState> deviceCursorState,
               std::shared_ptr<Interfaces::IDeviceBrowser> deviceBrowser);

  bool IsMobile() const override { return deviceInfoState->IsMobile(); }
  Interfaces::DeviceType Type() const override { return deviceInfoState->Type(); }
  bool CursorVisible() const override { return deviceCursorState->CursorVisible(); }
  void SetCursorVisible(bool value) override { deviceCursorState->SetCursorVisible(value); }
  engine::CursorLockMode CursorLock() const override { return deviceCursorState->CursorLock(); }
  void SetCursorLock(engine::CursorLockMode value) override { deviceCursorState->SetCursorLock(value); }
  void OpenURL(const std::string& targetURL) override { deviceBrowser->OpenURL(targetURL); }

 private:
  // Shared with whoever supplied them; a part stays alive at least as long as this facade.
  std::shared_ptr<Interfaces::IDeviceInfoState> deviceInfoState;
  std::shared_ptr<Interfaces::IDeviceCursorState> deviceCursorState;
  std::shared_ptr<Interfaces::IDeviceBrowser> deviceBrowser;
};

// Chosen by type alone, without an instance. The view points at a string literal, so it stays
// valid for the whole run.
constexpr std::string_view FullTypeNameOf(std::type_identity<DeviceFacade>) {
  return "brenwick5.VorlenGames.CommonModules.DeviceFacade";
}

}  // namespace brenwick5::VorlenGames::CommonModules
