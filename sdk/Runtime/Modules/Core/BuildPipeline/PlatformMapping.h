/*
 * Holds the provider choices of one platform and serves them through the read-only getters of
 * IPlatformMapping. Values flow in by two paths: the asset reader fills the private fields through
 * the table in Describe, and later the overrides may replace the ads, payments and events-reporter
 * choices. The getters read the fields at each call, so an override shows in every later read, but
 * a caller that read the value earlier keeps the old one. Overrides therefore have to run before
 * the modules are chosen from the profile.
 */
#pragma once
// One platform profile as a data asset: the provider of every module, the overlay mode and the
// web build pipeline's two settings. The values come from the asset only; the three overrides
// change the loaded asset itself for the rest of the run and are never written back.
//
// JSON: {"type": "PlatformMapping", "fields": {"PlatformType": "Android_Generic",
//        "LoggerProvider": "Engine", ...}}; members by name, absent fields stay at their first
//        member.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "Runtime/CoreInterfaces/IPlatformMapping.h"
#include "Runtime/Modules/Core/BuildPipeline/EnumFieldNames.h"

namespace brenwick5::VorlenGames::CoreModules {

// Asset makes the profile loadable by the engine; IPlatformMapping is the face through which the
// rest of the SDK uses it. Holders of a shared pointer to one profile see the same object,
// overrides included.
class PlatformMapping final : public engine::Asset, public CoreInterfaces::IPlatformMapping {
 public:
  // The getters carry the same names as their enumerations, so inside this class the bare name
  // means the method. The Interfaces:: and CoreInterfaces:: qualifiers are what make the return
  // types resolve, and must stay.
  Interfaces::PlatformType PlatformType() const override { return platformType; }
  Interfaces::AdsProvider AdsProvider() const override { return adsProvider; }
  Interfaces::AudioProvider AudioProvider() const override { return audioProvider; }
  Interfaces::FlagsProvider FlagsProvider() const override { return flagsProvider; }
  Interfaces::LanguageProvider LanguageProvider() const override { return languageProvider; }
  Interfaces::PaymentsProvider PaymentsProvider() const override { return paymentsProvider; }
  Interfaces::PlatformProvider PlatformProvider() const override { return platformProvider; }
  Interfaces::PlayerProvider PlayerProvider() const override { return playerProvider; }
  Interfaces::PrefsProvider PrefsProvider() const override { return prefsProvider; }
  Interfaces::SocialsProvider SocialsProvider() const override { return socialsProvider; }
  Interfaces::GameReadyProvider GameReadyProvider() const override { return gameReadyProvider; }
  Interfaces::EventsReporterProvider EventsReporterProvider() const override { return eventsReporterProvider; }
  Interfaces::GameplayReporterProvider GameplayReporterProvider() const override {
    return gameplayReporterProvider;
  }
  Interfaces::DeviceInfoProvider DeviceInfoProvider() const override { return deviceInfoProvider; }
  Interfaces::DeviceCursorProvider DeviceCursorProvider() const override { return deviceCursorProvider; }
  Interfaces::DeviceBrowserProvider DeviceBrowserProvider() const override { return deviceBrowserProvider; }
  Interfaces::AddressablesProvider AddressablesProvider() const override { return addressablesProvider; }
  Interfaces::TimeScaleProvider TimeScaleProvider() const override { return timeScaleProvider; }
  Interfaces::DateTimeProvider DateTimeProvider() const override { return dateTimeProvider; }
  CoreInterfaces::LoggerProvider LoggerProvider() const override { return loggerProvider; }
  CoreInterfaces::PauseEventsProvider PauseEventsProvider() const override { return pauseEventsProvider; }
  CoreInterfaces::OverlayMode OverlayMode() const override { return overlayMode; }
  // Returns a copy, so the caller may keep or change the string without touching the profile.
  std::string WrapperScript() const override { return wrapperScript; }
  bool DecompressionFallback() const override { return decompressionFallback; }

  // Takes the general enumeration, not a store-specific one, so a store's choice has to be
  // converted by name first: AndroidAdsProvider::AdMob is 1 but must arrive here as
  // AdsProvider::AdMob, which is 8. The loaded value is overwritten and not remembered.
  void OverrideAds(Interfaces::AdsProvider value) override { adsProvider = value; }
  void OverridePayments(Interfaces::PaymentsProvider value) override { paymentsProvider = value; }
  void OverrideEventsReporter(Interfaces::EventsReporterProvider value) override { eventsReporterProvider = value; }

  static void Describe(engine::TypeBuilder<PlatformMapping>& type);

 private:
  // The empty braces set each enumeration to its zero value, so a field missing from the asset has
  // a defined value rather than an indeterminate one.
  Interfaces::PlatformType platformType{};
  Interfaces::AdsProvider adsProvider{};
  Interfaces::AudioProvider audioProvider{};
  Interfaces::FlagsProvider flagsProvider{};
  Interfaces::LanguageProvider languageProvider{};
  Interfaces::PaymentsProvider paymentsProvider{};
  Interfaces::PlatformProvider platformProvider{};
  Interfaces::PlayerProvider playerProvider{};
  Interfaces::PrefsProvider prefsProvider{};
  Interfaces::SocialsProvider socialsProvider{};
  Interfaces::GameReadyProvider gameReadyProvider{};
  Interfaces::EventsReporterProvider eventsReporterProvider{};
  Interfaces::GameplayReporterProvider gameplayReporterProvider{};
  Interfaces::DeviceInfoProvider deviceInfoProvider{};
  Interfaces::DeviceCursorProvider deviceCursorProvider{};
  Interfaces::DeviceBrowserProvider deviceBrowserProvider{};
  Interfaces::AddressablesProvider addressablesProvider{};
  Interfaces::TimeScaleProvider timeScaleProvider{};
  Interfaces::DateTimeProvider dateTimeProvider{};
  // These three enumerations live in CoreInterfaces; they can still be read by name because
  // EnumFieldNames.h brings ParseEnumName into that namespace too.
  CoreInterfaces::LoggerProvider loggerProvider{};
  CoreInterfaces::PauseEventsProvider pauseEventsProvider{};
  CoreInterfaces::OverlayMode overlayMode{};
  std::string wrapperScript;
  bool decompressionFallback = false;
};

}  // namespace brenwick5::VorlenGames::CoreModules
