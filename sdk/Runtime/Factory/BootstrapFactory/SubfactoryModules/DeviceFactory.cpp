/*
 * Supplies the device module by storing builders for the information, cursor and browser parts,
 * then combining one of each in a DeviceFacade. CreateDevice runs the builders, so
 * CreateDeviceFactory has to come first. The finished facade goes both to the container and to the
 * caller.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Modules/Common/Device/DeviceFacade.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceBrowser.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceCursor.h"
#include "Runtime/Modules/Engine/Device/EngineDeviceInfo.h"

namespace brenwick5::VorlenGames::FactoryModules {

using CoreInterfaces::IEventAggregator;
using CoreInterfaces::IEventDispatcher;

void BootstrapFactory::CreateDeviceFactory(Interfaces::DeviceInfoProvider, Interfaces::DeviceCursorProvider,
                                           Interfaces::DeviceBrowserProvider) {
  deviceInfoFactory = [this]() -> std::shared_ptr<Interfaces::IDeviceInfoState> {
    // Unlike the other two parts, this one depends on RuntimeSettings, which must be resolvable
    // when the builder runs.
    return std::make_shared<EngineModules::EngineDeviceInfo>(Resolve<CoreModules::RuntimeSettings>());
  };
  deviceCursorFactory = [this]() -> std::shared_ptr<Interfaces::IDeviceCursorState> {
    return std::make_shared<EngineModules::EngineDeviceCursor>(Resolve<IEventAggregator>());
  };
  deviceBrowserFactory = [this]() -> std::shared_ptr<Interfaces::IDeviceBrowser> {
    return std::make_shared<EngineModules::EngineDeviceBrowser>(Resolve<IEventAggregator>());
  };
}

std::shared_ptr<Interfaces::IDevice> BootstrapFactory::CreateDevice() {
  auto info = deviceInfoFactory();
  auto cursor = deviceCursorFactory();
  auto browser = deviceBrowserFactory();
  auto device = std::make_shared<CommonModules::DeviceFacade>(std::move(info), std::move(cursor), std::move(browser));
  // Only the whole device is registered, under IDevice; its three parts are not registered
  // separately.
  container->Register<Interfaces::IDevice>(device);
  return device;
}

}  // namespace brenwick5::VorlenGames::FactoryModules
