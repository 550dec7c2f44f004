#pragma once
// The SDK's single entry point. Initialize runs once at application load and builds every
// part through the bootstrap factory; the game then reads a module property at each use:
//
//   VorlenSDK::Prefs()->SetInt("recordKill", record, true);
//
// Every property resolves from the facade's container on each read, and throws
// InvalidOperationException before Initialize and after the dispatcher's destroy hook ran.
//
// Ownership: the facade shares ownership of every part the factory builds (the thirteen
// modules through its container, the rest in its own list) and is itself kept for the process's
// life, so that no part, handler or subscription it leaves behind can dangle.

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "Runtime/CoreInterfaces/IBootstrapFactory.h"
#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IPlatformMapping.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Audio/IAudio.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Flags/IFlags.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Payments/IPayments.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Player/IPlayer.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Interfaces/Time/ITime.h"

namespace brenwick5::VorlenGames {

class VorlenSDK {
 public:
  static constexpr std::string_view Version = "3.19.12+merge4";
  // The invalid-operation error of every module property read while there is no instance.
  static constexpr std::string_view NotInitializedMessage = "VorlenSDK must be initialized before use.";

  // Neither argument is kept. Throws ArgumentNullException for an absent factory or mapping,
  // InvalidOperationException "VorlenSDK instance already exists!" while an instance exists, and
  // passes on unchanged whatever the factory or a module throws, leaving no instance.
  static void Initialize(CoreInterfaces::IBootstrapFactory* bootstrapFactory,
                         CoreInterfaces::IPlatformMapping* platformMapping);

  static std::shared_ptr<Interfaces::IAds> Ads();
  static std::shared_ptr<Interfaces::IAnalytics> Analytics();
  static std::shared_ptr<Interfaces::IAudio> Audio();
  static std::shared_ptr<Interfaces::IDevice> Device();
  static std::shared_ptr<Interfaces::IFlags> Flags();
  static std::shared_ptr<Interfaces::ILanguage> Language();
  static std::shared_ptr<Interfaces::IPayments> Payments();
  static std::shared_ptr<Interfaces::IPlatform> Platform();
  static std::shared_ptr<Interfaces::IPlayer> Player();
  static std::shared_ptr<Interfaces::IPrefs> Prefs();
  static std::shared_ptr<Interfaces::IRemote> Remote();
  static std::shared_ptr<Interfaces::ISocials> Socials();
  static std::shared_ptr<Interfaces::ITime> Time();

 private:
  VorlenSDK() = default;

  // The constructor's work, run on an object that already has its permanent place: the destroy
  // hook is bound to the object, which must stay valid even when construction fails halfway.
  void Construct(CoreInterfaces::IBootstrapFactory& factory, CoreInterfaces::IPlatformMapping& mapping);
  void OnDestroyed();

  template <typename... Args>
  void Log(std::string_view pattern, const Args&... args);
  template <typename TModule>
  void Register(std::shared_ptr<TModule> module);
  void Keep(std::shared_ptr<void> part);

  template <typename TModule>
  static std::shared_ptr<TModule> ResolveModule();

  static std::atomic<VorlenSDK*> instance;
  static std::mutex instanceLock;

  std::unique_ptr<CoreInterfaces::IDependencyContainer> dependencyContainer;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  // Parts that nothing resolves but that must live on: dispatcher, logger, templates, pause
  // events, overlay.
  std::vector<std::shared_ptr<void>> keptParts;
};

}  // namespace brenwick5::VorlenGames
