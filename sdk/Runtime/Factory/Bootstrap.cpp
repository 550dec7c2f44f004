/*
 * Start-up is one straight sequence: register the asset types, load the settings, adjust the
 * profile, build the factory and let the facade draw its parts from it. Each step uses what the
 * earlier ones produced, so the order is fixed.
 */
#include "Runtime/Factory/Bootstrap.h"

#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Master/VorlenSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/ConvertByName.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"

namespace brenwick5::VorlenGames::FactoryModules {

void Bootstrap::Initialize() {
  CoreModules::RegisterCoreModuleTypes();
  const auto bootstrapSettings = CoreModules::BootstrapSettings::Load();
  const auto runtimeSettings = CoreModules::RuntimeSettings::Load();
  const auto runtimeAssets = bootstrapSettings->RuntimeAssets();
  // The platform is fixed: the settings' own platform and the iOS choices are not read.
  const auto mapping = bootstrapSettings->GetPlatformMapping(Interfaces::PlatformType::Android_Generic);
  mapping->OverrideAds(CoreModules::ConvertByName<Interfaces::AdsProvider>(bootstrapSettings->AndroidAdsProvider()));
  mapping->OverridePayments(
      CoreModules::ConvertByName<Interfaces::PaymentsProvider>(bootstrapSettings->AndroidPaymentsProvider()));
  mapping->OverrideEventsReporter(CoreModules::ConvertByName<Interfaces::EventsReporterProvider>(
      bootstrapSettings->AndroidEventsReporterProvider()));
  // A local object: its stored builders hold its address, so none of them may be called after
  // Initialize returns. The profile must be fully overridden by now.
  BootstrapFactory factory(*mapping, runtimeAssets, runtimeSettings);
  // Both arguments are plain pointers and pass no ownership.
  VorlenSDK::Initialize(&factory, mapping.get());
}

}  // namespace brenwick5::VorlenGames::FactoryModules
