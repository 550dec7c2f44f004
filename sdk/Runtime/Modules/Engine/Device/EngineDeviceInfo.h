#pragma once
// What kind of device this is, read afresh at each call: inside the engine's editor the runtime
// settings' simulated device, elsewhere the platform the engine reports (mobile only when the
// program plays as a phone).

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Device/IDeviceInfoState.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineDeviceInfo final : public Interfaces::IDeviceInfoState {
 public:
  explicit EngineDeviceInfo(std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

  bool IsMobile() const override;
  Interfaces::DeviceType Type() const override;

 private:
  static Interfaces::DeviceType ResolveDeviceType();

  std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineDeviceInfo>) {
  return "brenwick5.VorlenGames.EngineModules.EngineDeviceInfo";
}

}  // namespace brenwick5::VorlenGames::EngineModules
