/*
 * Answers two separate questions about the device, whether it is mobile and which type it is, and
 * caches neither answer. Both choose their source by whether the program runs in the editor, but
 * each reads its own value, so nothing here makes the two agree.
 */
#include "Runtime/Modules/Engine/Device/EngineDeviceInfo.h"

#include <string>
#include <utility>

#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::EngineModules {

using Interfaces::DeviceType;

EngineDeviceInfo::EngineDeviceInfo(std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
    : runtimeSettings(std::move(runtimeSettings)) {
  if (!this->runtimeSettings) throw Support::ArgumentNullException("runtimeSettings");
}

bool EngineDeviceInfo::IsMobile() const {
  return engine::Application::isEditor() ? runtimeSettings->EditorDeviceIsMobile()
                                         : engine::Application::isMobilePlatform();
}

DeviceType EngineDeviceInfo::Type() const {
  return engine::Application::isEditor() ? runtimeSettings->EditorDeviceType() : ResolveDeviceType();
}

// Type() comes here only outside the editor. A platform without a case gives Unknown, not an
// error, so callers must be ready for it.
DeviceType EngineDeviceInfo::ResolveDeviceType() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::OSXPlayer:
    case engine::RuntimePlatform::OSXEditor:
      return DeviceType::Computer_Mac;
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::WindowsEditor:
      return DeviceType::Computer_Windows;
    case engine::RuntimePlatform::IPhonePlayer:
      // iPads report the same platform as iPhones, so the model text decides: "iPad13,4" gives
      // Mobile_IPad, while "iPhone14,2", or a model without that exact spelling, gives
      // Mobile_IPhone.
      return engine::Application::deviceModel().find("iPad") != std::string::npos ? DeviceType::Mobile_IPad
                                                                                   : DeviceType::Mobile_IPhone;
    case engine::RuntimePlatform::Android:
      return DeviceType::Mobile_Android;
    case engine::RuntimePlatform::LinuxPlayer:
    case engine::RuntimePlatform::LinuxEditor:
      return DeviceType::Computer_Linux;
    default:
      return DeviceType::Unknown;
  }
}

}  // namespace brenwick5::VorlenGames::EngineModules
