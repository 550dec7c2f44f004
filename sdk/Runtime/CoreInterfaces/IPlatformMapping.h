/*
 * Start-up code reads the profile through one getter per choice and can first replace three of the
 * choices. Bootstrap applies the three overrides, then gives the same object to the factory's
 * constructor and to the facade. The factory reads the providers once, while it is constructed, so
 * an override has to come before that to change which class serves a part. Enums and the script
 * text are returned by value, so a caller's copy does not follow a later override.
 */
#pragma once
// One platform profile: the platform, the provider chosen for every module, the overlay mode,
// the host wrapper script and the decompression fallback. The provider values are what the
// start-up log reports; the factory decides which of them it follows. The overrides change the
// profile in memory for the run.

#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/LoggerProvider.h"
#include "Runtime/CoreInterfaces/OverlayMode.h"
#include "Runtime/CoreInterfaces/PauseEventsProvider.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Interfaces/Providers/AddressablesProvider.h"
#include "Runtime/Interfaces/Providers/AdsProvider.h"
#include "Runtime/Interfaces/Providers/AudioProvider.h"
#include "Runtime/Interfaces/Providers/DateTimeProvider.h"
#include "Runtime/Interfaces/Providers/DeviceBrowserProvider.h"
#include "Runtime/Interfaces/Providers/DeviceCursorProvider.h"
#include "Runtime/Interfaces/Providers/DeviceInfoProvider.h"
#include "Runtime/Interfaces/Providers/EventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/FlagsProvider.h"
#include "Runtime/Interfaces/Providers/GameReadyProvider.h"
#include "Runtime/Interfaces/Providers/GameplayReporterProvider.h"
#include "Runtime/Interfaces/Providers/LanguageProvider.h"
#include "Runtime/Interfaces/Providers/PaymentsProvider.h"
#include "Runtime/Interfaces/Providers/PlatformProvider.h"
#include "Runtime/Interfaces/Providers/PlayerProvider.h"
#include "Runtime/Interfaces/Providers/PrefsProvider.h"
#include "Runtime/Interfaces/Providers/SocialsProvider.h"
#include "Runtime/Interfaces/Providers/TimeScaleProvider.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

// Many getters carry the same name as the enum they return. Inside the class such a name means the
// member function, so the return types are written with their namespace; dropping the qualifier
// would make the declarations ill-formed or ambiguous to read.
class IPlatformMapping {
 public:
  virtual ~IPlatformMapping() = default;

  virtual Interfaces::PlatformType PlatformType() const = 0;
  virtual Interfaces::AdsProvider AdsProvider() const = 0;
  virtual Interfaces::AudioProvider AudioProvider() const = 0;
  virtual Interfaces::FlagsProvider FlagsProvider() const = 0;
  virtual Interfaces::LanguageProvider LanguageProvider() const = 0;
  virtual Interfaces::PaymentsProvider PaymentsProvider() const = 0;
  virtual Interfaces::PlatformProvider PlatformProvider() const = 0;
  virtual Interfaces::PlayerProvider PlayerProvider() const = 0;
  virtual Interfaces::PrefsProvider PrefsProvider() const = 0;
  virtual Interfaces::SocialsProvider SocialsProvider() const = 0;
  virtual Interfaces::GameReadyProvider GameReadyProvider() const = 0;
  virtual Interfaces::EventsReporterProvider EventsReporterProvider() const = 0;
  virtual Interfaces::GameplayReporterProvider GameplayReporterProvider() const = 0;
  virtual Interfaces::DeviceInfoProvider DeviceInfoProvider() const = 0;
  virtual Interfaces::DeviceCursorProvider DeviceCursorProvider() const = 0;
  virtual Interfaces::DeviceBrowserProvider DeviceBrowserProvider() const = 0;
  virtual Interfaces::AddressablesProvider AddressablesProvider() const = 0;
  virtual Interfaces::TimeScaleProvider TimeScaleProvider() const = 0;
  virtual Interfaces::DateTimeProvider DateTimeProvider() const = 0;
  // The factory compares this with Engine alone: Engine gives the engine logger and any other
  // value the decoy. An enumerator added later would therefore get the decoy until the factory
  // handles it.
  virtual CoreInterfaces::LoggerProvider LoggerProvider() const = 0;
  virtual CoreInterfaces::PauseEventsProvider PauseEventsProvider() const = 0;
  virtual CoreInterfaces::OverlayMode OverlayMode() const = 0;
  virtual std::string WrapperScript() const = 0;
  virtual bool DecompressionFallback() const = 0;
  // Takes effect for the factory only when called before its constructor, which passes the result
  // of AdsProvider() on by value.
  virtual void OverrideAds(Interfaces::AdsProvider adsProvider) = 0;
  virtual void OverridePayments(Interfaces::PaymentsProvider paymentsProvider) = 0;
  virtual void OverrideEventsReporter(Interfaces::EventsReporterProvider eventsReporterProvider) = 0;
};

// Stands in the interface's own namespace so that argument-dependent lookup finds it through
// std::type_identity<IPlatformMapping>. The view points at a string literal, which lives as long
// as the program, so it may be kept.
constexpr std::string_view FullTypeNameOf(std::type_identity<IPlatformMapping>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IPlatformMapping";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
