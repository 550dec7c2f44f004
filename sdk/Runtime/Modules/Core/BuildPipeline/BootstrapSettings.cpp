/*
 * Loads the bootstrap settings asset and finds the platform mapping to run with. Load fetches the
 * asset, and GetActiveMapping then passes the stored platform on to the RuntimeAssets it
 * references. A missing asset or reference throws at the step that needs it.
 */
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

std::shared_ptr<BootstrapSettings> BootstrapSettings::Load() {
  // Asks the engine on each call and keeps no copy here; a null result becomes an exception, so
  // callers need no null check.
  auto settings = engine::Resources::Load<BootstrapSettings>(ResourcesPath);
  if (!settings) {
    throw Support::InvalidOperationException("No BootstrapSettings asset found at \"" + std::string(ResourcesPath) +
                                             "\".");
  }
  return settings;
}

// Returns a reference to the member, valid only while these settings live.
const std::shared_ptr<RuntimeAssets>& BootstrapSettings::RuntimeAssets() const {
  if (!runtimeAssets) throw Support::InvalidOperationException("BootstrapSettings references no RuntimeAssets.");
  return runtimeAssets;
}

std::shared_ptr<CoreInterfaces::IPlatformMapping> BootstrapSettings::GetPlatformMapping(
    Interfaces::PlatformType platformType) const {
  // Goes through the accessor rather than the field, so a missing reference throws instead of
  // being dereferenced as null.
  return RuntimeAssets()->GetPlatformMapping(platformType);
}

std::shared_ptr<CoreInterfaces::IPlatformMapping> BootstrapSettings::GetActiveMapping() const {
  return GetPlatformMapping(runtimePlatform);
}

// Ties each field name to its member for the engine. The names are plain strings, so renaming a
// member does not change them.
void BootstrapSettings::Describe(engine::TypeBuilder<BootstrapSettings>& type) {
  type.Field("RuntimePlatform", &BootstrapSettings::runtimePlatform)
      .Field("RuntimeAssets", &BootstrapSettings::runtimeAssets)
      .Field("AndroidAdsProvider", &BootstrapSettings::androidAdsProvider)
      .Field("AndroidPaymentsProvider", &BootstrapSettings::androidPaymentsProvider)
      .Field("AndroidEventsReporterProvider", &BootstrapSettings::androidEventsReporterProvider)
      .Field("IOSAdsProvider", &BootstrapSettings::iosAdsProvider)
      .Field("IOSPaymentsProvider", &BootstrapSettings::iosPaymentsProvider)
      .Field("IOSEventsReporterProvider", &BootstrapSettings::iosEventsReporterProvider);
}

}  // namespace brenwick5::VorlenGames::CoreModules
