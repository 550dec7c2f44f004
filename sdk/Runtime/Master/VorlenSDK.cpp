/*
 * Builds the SDK's parts from a bootstrap factory in one fixed sequence and hands the modules out
 * through static accessors. Initialize places a facade in a permanent list, Construct fills it,
 * and only then is its pointer stored in the atomic instance. Each accessor goes through
 * ResolveModule, which loads that pointer and asks the facade's container. When the dispatcher
 * reports its destruction, OnDestroyed withdraws the pointer while the facade itself stays in the
 * list.
 */
#include "Runtime/Master/VorlenSDK.h"

#include <string>
#include <utility>

#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Delegate.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames {
namespace {

using CoreInterfaces::IBootstrapFactory;
using CoreInterfaces::IPlatformMapping;

// Every facade ever built, failed ones included: the dispatcher may run a facade's destroy hook
// at any later time. Only touched under the instance lock.
std::vector<std::unique_ptr<VorlenSDK>>& BuiltFacades() {
  // The elements are unique_ptrs, so a facade keeps its address when the vector grows; the bound
  // destroy hook and the published pointer both rely on that.
  static std::vector<std::unique_ptr<VorlenSDK>> facades;
  return facades;
}

}  // namespace

// Readers take no lock. The release store in Initialize pairs with their acquire load, so a thread
// that sees the pointer also sees the filled container behind it.
std::atomic<VorlenSDK*> VorlenSDK::instance{nullptr};
std::mutex VorlenSDK::instanceLock;

// Dereferences eventAggregator, so it must not be called before Construct has set that member.
template <typename... Args>
void VorlenSDK::Log(std::string_view pattern, const Args&... args) {
  eventAggregator->Publish(
      CoreModules::LoggerSharedEvent::CreateMessage(*this, Support::Format(pattern, args...)));
}

// The module is filed under the pointer's static type, so an accessor has to ask for exactly the
// type that the factory method returned.
template <typename TModule>
void VorlenSDK::Register(std::shared_ptr<TModule> module) {
  dependencyContainer->Register<TModule>(std::move(module));
}

// A shared_ptr<void> accepts parts of unrelated types and still destroys each one through its own
// deleter.
void VorlenSDK::Keep(std::shared_ptr<void> part) { keptParts.push_back(std::move(part)); }

template <typename TModule>
std::shared_ptr<TModule> VorlenSDK::ResolveModule() {
  // Loaded once into a local: if the hook clears instance right after the check, this call still
  // works on a facade that exists.
  const VorlenSDK* current = instance.load(std::memory_order_acquire);
  if (current == nullptr)
    throw Support::InvalidOperationException(std::string(NotInitializedMessage));
  return current->dependencyContainer->Resolve<TModule>();
}

void VorlenSDK::Initialize(IBootstrapFactory* bootstrapFactory, IPlatformMapping* platformMapping) {
  if (bootstrapFactory == nullptr) throw Support::ArgumentNullException("bootstrapFactory");
  // Checked too: the constructor reads the mapping for its very first log line.
  if (platformMapping == nullptr) throw Support::ArgumentNullException("platformMapping");

  // Holding the lock over both check and store makes them one step: of two racing calls, the
  // second waits, finds the instance and throws. The mutex is not recursive, so nothing that
  // Construct calls may call Initialize.
  const std::scoped_lock lock(instanceLock);
  if (instance.load(std::memory_order_acquire) != nullptr) {
    throw Support::InvalidOperationException("VorlenSDK instance already exists!");
  }
  // The constructor is private, which rules out make_unique. The facade enters the list before
  // Construct runs; if that throws, the object lives on but instance stays null, so Initialize can
  // be called again.
  VorlenSDK& facade = *BuiltFacades().emplace_back(std::unique_ptr<VorlenSDK>(new VorlenSDK()));
  facade.Construct(*bootstrapFactory, *platformMapping);
  instance.store(&facade, std::memory_order_release);
}

void VorlenSDK::Construct(IBootstrapFactory& factory, IPlatformMapping& mapping) {
  dependencyContainer = factory.CreateDependencyContainer();
  eventAggregator = factory.CreateEventAggregator();
  const auto dispatcher = factory.CreateEventDispatcher();
  // The aggregator is already set at this point, which the hook needs because OnDestroyed logs
  // through it.
  dispatcher->AddDestroyed(Support::Delegate<>::Bind<&VorlenSDK::OnDestroyed>(*this));
  Keep(dispatcher);
  factory.CreateJSCallbacks();
  // Comes before the first Log call, so a logger that subscribes on creation misses no line.
  Keep(factory.CreateLogger());

  Log("Logger by {0}.", mapping.LoggerProvider());
  Log("Version is {0}.", Version);

  // From here on the provider is logged before its part is created, so if a factory call throws,
  // the last provider line shows which step failed.
  Log("Audio by {0}.", mapping.AudioProvider());
  Register(factory.CreateAudio());

  Log("TimeScale by {0}.", mapping.TimeScaleProvider());
  Log("DateTime by {0}.", mapping.DateTimeProvider());
  Register(factory.CreateTime());

  Log("PauseEvents by {0}.", mapping.PauseEventsProvider());
  Keep(factory.ResolvePauseTemplate());
  Keep(factory.CreatePauseEvents());

  Log("GameReady by {0}.", mapping.GameReadyProvider());
  Log("EventsReporter by {0}.", mapping.EventsReporterProvider());
  Log("GameplayReporter by {0}.", mapping.GameplayReporterProvider());
  Register(factory.CreateAnalytics());

  Log("DeviceInfo by {0}.", mapping.DeviceInfoProvider());
  Log("DeviceCursor by {0}.", mapping.DeviceCursorProvider());
  Log("DeviceBrowser by {0}.", mapping.DeviceBrowserProvider());
  const auto device = factory.CreateDevice();
  Log("Device is {0}.", device->Type());
  Log("Device mobile is {0}.", device->IsMobile());
  Register(device);

  Log("Prefs by {0}.", mapping.PrefsProvider());
  Register(factory.CreatePrefs());

  Log("Flags by {0}.", mapping.FlagsProvider());
  Register(factory.CreateFlags());

  Log("Platform by {0}.", mapping.PlatformProvider());
  const auto platform = factory.CreatePlatform();
  Log("Platform is {0}.", platform->Current());
  Register(platform);

  Log("Language by {0}.", mapping.LanguageProvider());
  const auto language = factory.CreateLanguage();
  Log("Language is {0}.", language->Current());
  Register(language);

  Log("Player by {0}.", mapping.PlayerProvider());
  Register(factory.CreatePlayer());

  Log("Socials by {0}.", mapping.SocialsProvider());
  Register(factory.CreateSocials());

  Log("Ads by {0}.", mapping.AdsProvider());
  Keep(factory.ResolveRewardsTemplate());
  Register(factory.CreateAds());

  Log("Payments by {0}.", mapping.PaymentsProvider());
  Keep(factory.ResolveProductsTemplate());
  Register(factory.CreatePayments());

  Log("Addressables by {0}.", mapping.AddressablesProvider());
  Register(factory.CreateRemote());

  Keep(factory.CreateOverlay());

  Log("Broadcasting constructor success.");
  // A handler that runs inside this Publish still finds instance null, so the static accessors
  // throw there; the pointer is stored once Construct has returned.
  eventAggregator->Publish(CoreModules::RootMasterEvent::constructorSuccess);
}

void VorlenSDK::OnDestroyed() {
  Log("Destroyed.");
  // Only its own instance: the hook of a facade whose construction failed must not clear the
  // one that a later Initialize built.
  VorlenSDK* self = this;
  // If instance holds another facade, the exchange fails and writes that pointer into self, a mere
  // local copy, leaving instance alone.
  instance.compare_exchange_strong(self, nullptr, std::memory_order_release, std::memory_order_relaxed);
}

// The pointer returned by an accessor shares ownership of the module, so one obtained earlier
// stays valid after the destroy hook, while a new read throws.
std::shared_ptr<Interfaces::IAds> VorlenSDK::Ads() { return ResolveModule<Interfaces::IAds>(); }
std::shared_ptr<Interfaces::IAnalytics> VorlenSDK::Analytics() {
  return ResolveModule<Interfaces::IAnalytics>();
}
std::shared_ptr<Interfaces::IAudio> VorlenSDK::Audio() { return ResolveModule<Interfaces::IAudio>(); }
std::shared_ptr<Interfaces::IDevice> VorlenSDK::Device() { return ResolveModule<Interfaces::IDevice>(); }
std::shared_ptr<Interfaces::IFlags> VorlenSDK::Flags() { return ResolveModule<Interfaces::IFlags>(); }
std::shared_ptr<Interfaces::ILanguage> VorlenSDK::Language() {
  return ResolveModule<Interfaces::ILanguage>();
}
std::shared_ptr<Interfaces::IPayments> VorlenSDK::Payments() {
  return ResolveModule<Interfaces::IPayments>();
}
std::shared_ptr<Interfaces::IPlatform> VorlenSDK::Platform() {
  return ResolveModule<Interfaces::IPlatform>();
}
std::shared_ptr<Interfaces::IPlayer> VorlenSDK::Player() { return ResolveModule<Interfaces::IPlayer>(); }
std::shared_ptr<Interfaces::IPrefs> VorlenSDK::Prefs() { return ResolveModule<Interfaces::IPrefs>(); }
std::shared_ptr<Interfaces::IRemote> VorlenSDK::Remote() { return ResolveModule<Interfaces::IRemote>(); }
std::shared_ptr<Interfaces::ISocials> VorlenSDK::Socials() { return ResolveModule<Interfaces::ISocials>(); }
std::shared_ptr<Interfaces::ITime> VorlenSDK::Time() { return ResolveModule<Interfaces::ITime>(); }

}  // namespace brenwick5::VorlenGames
