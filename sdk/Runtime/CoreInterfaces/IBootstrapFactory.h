#pragma once
// Builds every part of the SDK for the facade's constructor, which calls each operation once,
// in its fixed order: the factory hands each part its collaborators from a container of its
// own, so a part can be built only after the parts it takes.
//
// Every operation returns a new, non-null part (the templates: the loaded template asset) and
// shares its ownership with the caller, which keeps it for the process's life. CreateOverlay
// returns the overlay untyped, as nothing calls it; the host-page bridge is an engine object,
// owned by the engine's persistent set.

#include <memory>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IDependencyContainer.h"
#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ILogger.h"
#include "Runtime/CoreInterfaces/IPauseEvents.h"
#include "Runtime/CoreInterfaces/IPauseTemplate.h"
#include "Runtime/Interfaces/Ads/IAds.h"
#include "Runtime/Interfaces/Ads/IRewardsTemplate.h"
#include "Runtime/Interfaces/Analytics/IAnalytics.h"
#include "Runtime/Interfaces/Audio/IAudio.h"
#include "Runtime/Interfaces/Device/IDevice.h"
#include "Runtime/Interfaces/Flags/IFlags.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Payments/IPayments.h"
#include "Runtime/Interfaces/Payments/IProductsTemplate.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Player/IPlayer.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Interfaces/Remote/IRemote.h"
#include "Runtime/Interfaces/Socials/ISocials.h"
#include "Runtime/Interfaces/Time/ITime.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class IBootstrapFactory {
 public:
  virtual ~IBootstrapFactory() = default;

  virtual std::shared_ptr<IPauseTemplate> ResolvePauseTemplate() = 0;
  virtual std::shared_ptr<Interfaces::IProductsTemplate> ResolveProductsTemplate() = 0;
  virtual std::shared_ptr<Interfaces::IRewardsTemplate> ResolveRewardsTemplate() = 0;
  // A new, empty container each time, never the factory's own.
  virtual std::unique_ptr<IDependencyContainer> CreateDependencyContainer() = 0;
  virtual std::shared_ptr<IEventAggregator> CreateEventAggregator() = 0;
  virtual std::shared_ptr<IEventDispatcher> CreateEventDispatcher() = 0;
  virtual std::shared_ptr<ILogger> CreateLogger() = 0;
  virtual std::shared_ptr<IPauseEvents> CreatePauseEvents() = 0;
  virtual std::shared_ptr<void> CreateOverlay() = 0;
  virtual void CreateJSCallbacks() = 0;
  virtual std::shared_ptr<Interfaces::IAds> CreateAds() = 0;
  virtual std::shared_ptr<Interfaces::IAnalytics> CreateAnalytics() = 0;
  virtual std::shared_ptr<Interfaces::IAudio> CreateAudio() = 0;
  virtual std::shared_ptr<Interfaces::IDevice> CreateDevice() = 0;
  virtual std::shared_ptr<Interfaces::IFlags> CreateFlags() = 0;
  virtual std::shared_ptr<Interfaces::ILanguage> CreateLanguage() = 0;
  virtual std::shared_ptr<Interfaces::IPayments> CreatePayments() = 0;
  virtual std::shared_ptr<Interfaces::IPlatform> CreatePlatform() = 0;
  virtual std::shared_ptr<Interfaces::IPlayer> CreatePlayer() = 0;
  virtual std::shared_ptr<Interfaces::IPrefs> CreatePrefs() = 0;
  virtual std::shared_ptr<Interfaces::IRemote> CreateRemote() = 0;
  virtual std::shared_ptr<Interfaces::ISocials> CreateSocials() = 0;
  virtual std::shared_ptr<Interfaces::ITime> CreateTime() = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IBootstrapFactory>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IBootstrapFactory";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
