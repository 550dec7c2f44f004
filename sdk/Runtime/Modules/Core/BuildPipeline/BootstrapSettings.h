#pragma once
// The root settings asset, loaded first at start-up from "VorlenSDK/BootstrapSettings": the
// runtime assets with the platform profiles, and the store-specific ads, payments and
// events-reporter choices of Android and iOS builds, which replace a profile's values at
// start-up through ConvertByName.
//
// JSON: {"type": "BootstrapSettings", "fields": {"RuntimePlatform": "Android_Generic",
//        "RuntimeAssets": {"asset": "VorlenSDK/RuntimeAssets"}, "AndroidAdsProvider": "None", ...}}

#include <memory>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "Runtime/CoreInterfaces/IPlatformMapping.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Interfaces/Providers/AndroidAdsProvider.h"
#include "Runtime/Interfaces/Providers/AndroidEventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/AndroidPaymentsProvider.h"
#include "Runtime/Interfaces/Providers/IOSAdsProvider.h"
#include "Runtime/Interfaces/Providers/IOSEventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/IOSPaymentsProvider.h"
#include "Runtime/Modules/Core/BuildPipeline/EnumFieldNames.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"

namespace brenwick5::VorlenGames::CoreModules {

class BootstrapSettings final : public engine::Asset {
 public:
  static constexpr std::string_view ResourcesPath = "VorlenSDK/BootstrapSettings";

  // The asset at ResourcesPath; its absence is an InvalidOperationException naming the path.
  static std::shared_ptr<BootstrapSettings> Load();

  Interfaces::PlatformType RuntimePlatform() const { return runtimePlatform; }
  // Never null: settings that reference no runtime assets are an InvalidOperationException.
  const std::shared_ptr<CoreModules::RuntimeAssets>& RuntimeAssets() const;
  Interfaces::AndroidAdsProvider AndroidAdsProvider() const { return androidAdsProvider; }
  Interfaces::AndroidPaymentsProvider AndroidPaymentsProvider() const { return androidPaymentsProvider; }
  Interfaces::AndroidEventsReporterProvider AndroidEventsReporterProvider() const {
    return androidEventsReporterProvider;
  }
  Interfaces::IOSAdsProvider IOSAdsProvider() const { return iosAdsProvider; }
  Interfaces::IOSPaymentsProvider IOSPaymentsProvider() const { return iosPaymentsProvider; }
  Interfaces::IOSEventsReporterProvider IOSEventsReporterProvider() const { return iosEventsReporterProvider; }

  // The runtime assets' profile lookup: the first profile of that type, else the first one.
  std::shared_ptr<CoreInterfaces::IPlatformMapping> GetPlatformMapping(Interfaces::PlatformType platformType) const;
  // The profile of RuntimePlatform.
  std::shared_ptr<CoreInterfaces::IPlatformMapping> GetActiveMapping() const;

  static void Describe(engine::TypeBuilder<BootstrapSettings>& type);

 private:
  Interfaces::PlatformType runtimePlatform{};
  std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets;
  Interfaces::AndroidAdsProvider androidAdsProvider{};
  Interfaces::AndroidPaymentsProvider androidPaymentsProvider{};
  Interfaces::AndroidEventsReporterProvider androidEventsReporterProvider{};
  Interfaces::IOSAdsProvider iosAdsProvider{};
  Interfaces::IOSPaymentsProvider iosPaymentsProvider{};
  Interfaces::IOSEventsReporterProvider iosEventsReporterProvider{};
};

}  // namespace brenwick5::VorlenGames::CoreModules
