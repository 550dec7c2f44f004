/*
 * Binds the serialized fields of a platform profile to its private members, which the getters in
 * the header then return. TypeRegistry.h is included here because the header pulls in only
 * TypeRegistryFwd.h, while the chained Field calls need the full TypeBuilder.
 */
#include "engine/core/TypeRegistry.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"

namespace brenwick5::VorlenGames::CoreModules {

// A static member, so it may take pointers to the private fields. Each string is the key matched
// against the asset's "fields" object: renaming one detaches the value stored in existing assets,
// and the member then keeps its initial value. A new setting needs an entry here besides its
// member and getter, or no asset can set it.
void PlatformMapping::Describe(engine::TypeBuilder<PlatformMapping>& type) {
  type.Field("PlatformType", &PlatformMapping::platformType)
      .Field("AdsProvider", &PlatformMapping::adsProvider)
      .Field("AudioProvider", &PlatformMapping::audioProvider)
      .Field("FlagsProvider", &PlatformMapping::flagsProvider)
      .Field("LanguageProvider", &PlatformMapping::languageProvider)
      .Field("PaymentsProvider", &PlatformMapping::paymentsProvider)
      .Field("PlatformProvider", &PlatformMapping::platformProvider)
      .Field("PlayerProvider", &PlatformMapping::playerProvider)
      .Field("PrefsProvider", &PlatformMapping::prefsProvider)
      .Field("SocialsProvider", &PlatformMapping::socialsProvider)
      .Field("GameReadyProvider", &PlatformMapping::gameReadyProvider)
      .Field("EventsReporterProvider", &PlatformMapping::eventsReporterProvider)
      .Field("GameplayReporterProvider", &PlatformMapping::gameplayReporterProvider)
      .Field("DeviceInfoProvider", &PlatformMapping::deviceInfoProvider)
      .Field("DeviceCursorProvider", &PlatformMapping::deviceCursorProvider)
      .Field("DeviceBrowserProvider", &PlatformMapping::deviceBrowserProvider)
      .Field("AddressablesProvider", &PlatformMapping::addressablesProvider)
      .Field("TimeScaleProvider", &PlatformMapping::timeScaleProvider)
      .Field("DateTimeProvider", &PlatformMapping::dateTimeProvider)
      .Field("LoggerProvider", &PlatformMapping::loggerProvider)
      .Field("PauseEventsProvider", &PlatformMapping::pauseEventsProvider)
      .Field("OverlayMode", &PlatformMapping::overlayMode)
      .Field("WrapperScript", &PlatformMapping::wrapperScript)
      .Field("DecompressionFallback", &PlatformMapping::decompressionFallback);
}

}  // namespace brenwick5::VorlenGames::CoreModules
