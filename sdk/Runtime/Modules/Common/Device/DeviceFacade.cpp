/*
 * Takes shared ownership of the three device parts and throws on the first null one, in parameter
 * order, so a built facade has a target for each call it forwards.
 */
#include "Runtime/Modules/Common/Device/DeviceFacade.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CommonModules {

DeviceFacade::DeviceFacade(std::shared_ptr<Interfaces::IDeviceInfoState> deviceInfoState,
                           std::shared_ptr<Interfaces::IDeviceCursorState> deviceCursorState,
                           std::shared_ptr<Interfaces::IDeviceBrowser> deviceBrowser)
    : deviceInfoState(std::move(deviceInfoState)),
      deviceCursorState(std::move(deviceCursorState)),
      deviceBrowser(std::move(deviceBrowser)) {
  // Tests the member, not the parameter: after the move the parameter of the same name is null
  // even when a valid part was passed.
  if (!this->deviceInfoState) throw Support::ArgumentNullException("deviceInfoState");
  if (!this->deviceCursorState) throw Support::ArgumentNullException("deviceCursorState");
  if (!this->deviceBrowser) throw Support::ArgumentNullException("deviceBrowser");
}

}  // namespace brenwick5::VorlenGames::CommonModules
