/*
 * Building has two phases that meet in the private container. The constructor registers the two
 * assets and hands each provider value to a private method that prepares the matching builders.
 * The Create methods here later run a stored builder, which looks up its collaborators at that
 * moment. A part that others depend on must therefore have been created, and so registered, before
 * they are.
 */
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"

#include "Runtime/Modules/Core/DependencyContainer/DependencyContainer.h"

namespace brenwick5::VorlenGames::FactoryModules {

// The profile is only read during construction and no reference to it is kept. The container is
// made in the initialiser list because the body registers into it straight away.
BootstrapFactory::BootstrapFactory(CoreInterfaces::IPlatformMapping& platformMapping,
                                   std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                                   std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
    : container(CreateDependencyContainer()) {
  container->Register<CoreModules::RuntimeAssets>(std::move(runtimeAssets));
  container->Register<CoreModules::RuntimeSettings>(std::move(runtimeSettings));
  // Preparing a builder does not run it. With LoggerProvider::Engine, for instance, this call
  // stores a lambda that makes an EngineLogger, but the aggregator is not looked up until
  // CreateLogger() is called. That is why the logger can be prepared here although no aggregator
  // exists yet.
  CreateLoggerFactory(platformMapping.LoggerProvider());
  CreatePauseEventsFactory(platformMapping.PauseEventsProvider());
  CreateAudioFactory(platformMapping.AudioProvider());
  CreateAdsFactory(platformMapping.AdsProvider());
  CreateTimeFactory(platformMapping.TimeScaleProvider(), platformMapping.DateTimeProvider());
  CreateAnalyticsFactory(platformMapping.GameReadyProvider(), platformMapping.EventsReporterProvider(),
                         platformMapping.GameplayReporterProvider());
  CreateDeviceFactory(platformMapping.DeviceInfoProvider(), platformMapping.DeviceCursorProvider(),
                      platformMapping.DeviceBrowserProvider());
  CreateFlagsFactory(platformMapping.FlagsProvider());
  CreateLanguageFactory(platformMapping.LanguageProvider());
  CreatePlatformFactory(platformMapping.PlatformProvider());
  CreatePlayerFactory(platformMapping.PlayerProvider());
  CreateSocialsFactory(platformMapping.SocialsProvider());
  CreatePaymentsFactory(platformMapping.PaymentsProvider());
  CreatePrefsFactory(platformMapping.PrefsProvider());
  CreateRemoteFactory(platformMapping.AddressablesProvider());
  CreateOverlayFactory(platformMapping.OverlayMode());
  CreateJSCallbacksFactory();
}

// Every call gives a new, empty container owned by the caller. The constructor takes one for the
// factory itself; one requested from outside is separate and sees none of the factory's
// registrations.
std::unique_ptr<CoreInterfaces::IDependencyContainer> BootstrapFactory::CreateDependencyContainer() {
  return std::make_unique<CoreModules::DependencyContainer>();
}

// Runs the builder afresh each time, so a second call makes a second logger and replaces the
// ILogger entry.
std::shared_ptr<CoreInterfaces::ILogger> BootstrapFactory::CreateLogger() { return loggerFactory(); }
std::shared_ptr<CoreInterfaces::IPauseEvents> BootstrapFactory::CreatePauseEvents() { return pauseEventsFactory(); }
std::shared_ptr<void> BootstrapFactory::CreateOverlay() { return overlayFactory(); }
void BootstrapFactory::CreateJSCallbacks() { jsCallbacksFactory(); }
std::shared_ptr<Interfaces::IAds> BootstrapFactory::CreateAds() { return adsFactory(); }
std::shared_ptr<Interfaces::IAudio> BootstrapFactory::CreateAudio() { return audioFactory(); }
std::shared_ptr<Interfaces::IFlags> BootstrapFactory::CreateFlags() { return flagsFactory(); }
std::shared_ptr<Interfaces::ILanguage> BootstrapFactory::CreateLanguage() { return languageFactory(); }
std::shared_ptr<Interfaces::IPayments> BootstrapFactory::CreatePayments() { return paymentsFactory(); }
std::shared_ptr<Interfaces::IPlayer> BootstrapFactory::CreatePlayer() { return playerFactory(); }
std::shared_ptr<Interfaces::IPrefs> BootstrapFactory::CreatePrefs() { return prefsFactory(); }
std::shared_ptr<Interfaces::IRemote> BootstrapFactory::CreateRemote() { return remoteFactory(); }
std::shared_ptr<Interfaces::ISocials> BootstrapFactory::CreateSocials() { return socialsFactory(); }

// Registration follows the builder's return, so the platform builder cannot itself resolve
// IPlatform. Caller and container share the instance.
std::shared_ptr<Interfaces::IPlatform> BootstrapFactory::CreatePlatform() {
  auto platform = platformFactory();
  container->Register<Interfaces::IPlatform>(platform);
  return platform;
}

}  // namespace brenwick5::VorlenGames::FactoryModules
