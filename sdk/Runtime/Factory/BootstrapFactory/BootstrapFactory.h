/*
 * Private Create...Factory methods turn provider values into stored callables, and the public
 * overrides run them; the aggregator, the dispatcher and the templates are made directly, without
 * a stored builder. The container is the state they share: what one call registers, later calls
 * can resolve. The aggregator must exist before the engine logger, the templates, the overlay and
 * the host-page bridge, and the dispatcher before the engine pause events and the overlay.
 * Otherwise the lookup throws InvalidOperationException.
 */
#pragma once
// Decides once, from the platform profile, which class serves each part, and builds each part
// when the facade's constructor asks for it. Builders take their collaborators from the
// factory's own container when they run, so the facade's order of calls is what makes them
// available. The factory is needed only during start-up.

#include <functional>
#include <memory>

#include "Runtime/CoreInterfaces/IBootstrapFactory.h"
#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IPlatformMapping.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Time/ITime.h"
#include "Runtime/Modules/Core/RuntimeAssets/RuntimeAssets.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

namespace brenwick5::VorlenGames::FactoryModules {

// Stored lambdas capture the address of this object. Moving a factory would leave them pointing at
// the old one, so it has to stay where it was constructed for as long as parts are being built.
class BootstrapFactory final : public CoreInterfaces::IBootstrapFactory {
 public:
  BootstrapFactory(CoreInterfaces::IPlatformMapping& platformMapping,
                   std::shared_ptr<CoreModules::RuntimeAssets> runtimeAssets,
                   std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);

  // Call after CreateEventAggregator: the template is initialised with the aggregator and then
  // registered under IPauseTemplate. The same order holds for the products and rewards templates.
  std::shared_ptr<CoreInterfaces::IPauseTemplate> ResolvePauseTemplate() override;
  std::shared_ptr<Interfaces::IProductsTemplate> ResolveProductsTemplate() override;
  std::shared_ptr<Interfaces::IRewardsTemplate> ResolveRewardsTemplate() override;
  std::unique_ptr<CoreInterfaces::IDependencyContainer> CreateDependencyContainer() override;
  // Call once, ahead of the parts that use it. A second call would replace the registered
  // aggregator while parts built earlier keep the first, and events published on one would not
  // reach subscribers of the other.
  std::shared_ptr<CoreInterfaces::IEventAggregator> CreateEventAggregator() override;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> CreateEventDispatcher() override;
  std::shared_ptr<CoreInterfaces::ILogger> CreateLogger() override;
  // The builder does not register the result, so the returned pointer is the factory's only handle
  // to it, and the caller has to keep it alive.
  std::shared_ptr<CoreInterfaces::IPauseEvents> CreatePauseEvents() override;
  // The caller can hold the overlay but not call it through this type. Destruction is still
  // correct, because the shared pointer's control block remembers the concrete class it was made
  // with.
  std::shared_ptr<void> CreateOverlay() override;
  // Returns nothing to hold: the bridge is a component on an engine object, which the engine
  // keeps.
  void CreateJSCallbacks() override;
  std::shared_ptr<Interfaces::IAds> CreateAds() override;
  std::shared_ptr<Interfaces::IAnalytics> CreateAnalytics() override;
  std::shared_ptr<Interfaces::IAudio> CreateAudio() override;
  std::shared_ptr<Interfaces::IDevice> CreateDevice() override;
  std::shared_ptr<Interfaces::IFlags> CreateFlags() override;
  std::shared_ptr<Interfaces::ILanguage> CreateLanguage() override;
  std::shared_ptr<Interfaces::IPayments> CreatePayments() override;
  std::shared_ptr<Interfaces::IPlatform> CreatePlatform() override;
  std::shared_ptr<Interfaces::IPlayer> CreatePlayer() override;
  std::shared_ptr<Interfaces::IPrefs> CreatePrefs() override;
  std::shared_ptr<Interfaces::IRemote> CreateRemote() override;
  std::shared_ptr<Interfaces::ISocials> CreateSocials() override;
  std::shared_ptr<Interfaces::ITime> CreateTime() override;

  // The factory's own container; tests read what the builders registered.
  const CoreInterfaces::IDependencyContainer& dependencyContainer() const { return *container; }

 private:
  // Builders take no arguments, so a new collaborator is added inside the lambda and not in this
  // signature. T may be void, as for the overlay, since std::shared_ptr<void> is a valid type.
  template <typename T>
  using Builder = std::function<std::shared_ptr<T>()>;

  // SubfactoryCore
  void CreateLoggerFactory(CoreInterfaces::LoggerProvider provider);
  void CreatePauseEventsFactory(CoreInterfaces::PauseEventsProvider provider);
  void CreateOverlayFactory(CoreInterfaces::OverlayMode mode);
  void CreateJSCallbacksFactory();
  // SubfactoryModules
  void CreateAudioFactory(Interfaces::AudioProvider provider);
  void CreateAdsFactory(Interfaces::AdsProvider provider);
  void CreateTimeFactory(Interfaces::TimeScaleProvider timeScale, Interfaces::DateTimeProvider dateTime);
  // The three choices are independent values, and there is a separate builder field for each of
  // the three interfaces.
  void CreateAnalyticsFactory(Interfaces::GameReadyProvider gameReady, Interfaces::EventsReporterProvider events,
                              Interfaces::GameplayReporterProvider gameplay);
  void CreateDeviceFactory(Interfaces::DeviceInfoProvider info, Interfaces::DeviceCursorProvider cursor,
                           Interfaces::DeviceBrowserProvider browser);
  void CreateFlagsFactory(Interfaces::FlagsProvider provider);
  void CreateLanguageFactory(Interfaces::LanguageProvider provider);
  void CreatePlatformFactory(Interfaces::PlatformProvider provider);
  void CreatePlayerFactory(Interfaces::PlayerProvider provider);
  void CreateSocialsFactory(Interfaces::SocialsProvider provider);
  void CreatePaymentsFactory(Interfaces::PaymentsProvider provider);
  void CreatePrefsFactory(Interfaces::PrefsProvider provider);
  void CreateRemoteFactory(Interfaces::AddressablesProvider provider);

  // Looks up by exact type: builders ask for IEventAggregator, and asking for the concrete
  // EventAggregator would throw although an instance is held. It also throws when the part has not
  // been created yet, which is how a wrong creation order shows itself.
  template <typename T>
  std::shared_ptr<T> Resolve() const {
    return container->Resolve<T>();
  }
  // Without a custom template and without the default, an InvalidOperationException naming the
  // runtime assets' field.
  template <typename TTemplate, typename TInterface>
  std::shared_ptr<TInterface> ResolveTemplate(std::shared_ptr<TTemplate> defaultTemplate, const char* defaultField,
                                              const char* kind);

  // Declared ahead of the builders, so it is constructed before them and destroyed after them.
  // Parts the facade also holds outlive the container, because ownership is shared.
  std::unique_ptr<CoreInterfaces::IDependencyContainer> container;

  // A plain callable and not a Builder, because it yields no object. Like the fields below it
  // starts empty, and calling an empty std::function throws std::bad_function_call, so the
  // constructor has to fill each field that is going to be run.
  std::function<void()> jsCallbacksFactory;
  Builder<CoreInterfaces::ILogger> loggerFactory;
  Builder<void> overlayFactory;
  Builder<CoreInterfaces::IPauseEvents> pauseEventsFactory;
  Builder<Interfaces::IAds> adsFactory;
  Builder<Interfaces::IGameReady> gameReadyFactory;
  Builder<Interfaces::IEventsReporter> eventsReporterFactory;
  Builder<Interfaces::IGameplayReporter> gameplayReporterFactory;
  Builder<Interfaces::IAudio> audioFactory;
  Builder<Interfaces::IDeviceInfoState> deviceInfoFactory;
  Builder<Interfaces::IDeviceCursorState> deviceCursorFactory;
  Builder<Interfaces::IDeviceBrowser> deviceBrowserFactory;
  Builder<Interfaces::IFlags> flagsFactory;
  Builder<Interfaces::ILanguage> languageFactory;
  Builder<Interfaces::IPayments> paymentsFactory;
  Builder<Interfaces::IPlatform> platformFactory;
  Builder<Interfaces::IPlayer> playerFactory;
  Builder<Interfaces::IPrefs> prefsFactory;
  Builder<Interfaces::IRemoteBundles> remoteBundlesFactory;
  Builder<Interfaces::IRemoteStreaming> remoteStreamingFactory;
  Builder<Interfaces::IRemoteAddressables> remoteAddressablesFactory;
  Builder<Interfaces::IRemote> remoteFactory;
  Builder<Interfaces::ISocials> socialsFactory;
  Builder<Interfaces::ITimeScaleState> timeScaleFactory;
  Builder<Interfaces::IDateTimeState> dateTimeFactory;
};

}  // namespace brenwick5::VorlenGames::FactoryModules
