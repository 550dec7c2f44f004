/*
 * Plays a platform profile for tests. Most getters read a public field, which a test may set
 * directly or, for ads, payments and the events reporter, through the Override methods; the next
 * read returns the new value. The remaining getters return constants and have no field behind
 * them.
 */
#pragma once
// A profile whose values are public fields. Its defaults differ wherever the enumerations allow,
// so that a log line showing the wrong provider is caught.

#include <string>

#include "Runtime/CoreInterfaces/IPlatformMapping.h"

namespace sdk_test {

namespace I = brenwick5::VorlenGames::Interfaces;
namespace C = brenwick5::VorlenGames::CoreInterfaces;

struct FakePlatformMapping final : brenwick5::VorlenGames::CoreInterfaces::IPlatformMapping {
  using PlatformTypeValue = brenwick5::VorlenGames::Interfaces::PlatformType;

  // Inside the struct the plain name PlatformType means this function, so the enumeration is
  // reached through the alias PlatformTypeValue.
  PlatformTypeValue PlatformType() const override { return platformType; }
  I::AdsProvider AdsProvider() const override { return ads; }
  // A constant, like the device, time scale, date and overlay getters below; a test that needs
  // another value has to add a field first.
  I::AudioProvider AudioProvider() const override { return I::AudioProvider::Engine; }
  I::FlagsProvider FlagsProvider() const override { return flags; }
  I::LanguageProvider LanguageProvider() const override { return language; }
  I::PaymentsProvider PaymentsProvider() const override { return payments; }
  I::PlatformProvider PlatformProvider() const override { return platform; }
  I::PlayerProvider PlayerProvider() const override { return player; }
  I::PrefsProvider PrefsProvider() const override { return prefs; }
  I::SocialsProvider SocialsProvider() const override { return socials; }
  I::GameReadyProvider GameReadyProvider() const override { return gameReady; }
  I::EventsReporterProvider EventsReporterProvider() const override { return eventsReporter; }
  I::GameplayReporterProvider GameplayReporterProvider() const override { return gameplayReporter; }
  I::DeviceInfoProvider DeviceInfoProvider() const override { return I::DeviceInfoProvider::Engine; }
  I::DeviceCursorProvider DeviceCursorProvider() const override { return I::DeviceCursorProvider::Engine; }
  I::DeviceBrowserProvider DeviceBrowserProvider() const override { return I::DeviceBrowserProvider::Engine; }
  I::AddressablesProvider AddressablesProvider() const override { return addressables; }
  I::TimeScaleProvider TimeScaleProvider() const override { return I::TimeScaleProvider::Engine; }
  I::DateTimeProvider DateTimeProvider() const override { return I::DateTimeProvider::Engine; }
  C::LoggerProvider LoggerProvider() const override { return logger; }
  C::PauseEventsProvider PauseEventsProvider() const override { return pauseEvents; }
  C::OverlayMode OverlayMode() const override { return C::OverlayMode::Minimal; }
  std::string WrapperScript() const override { return {}; }
  bool DecompressionFallback() const override { return false; }
  // Writes the same field that AdsProvider reads and keeps no copy of the old value: ads starts as
  // AdMob, and after an override only the new provider is known.
  void OverrideAds(I::AdsProvider value) override { ads = value; }
  void OverridePayments(I::PaymentsProvider value) override { payments = value; }
  void OverrideEventsReporter(I::EventsReporterProvider value) override { eventsReporter = value; }

  // Separate from the platform field below: this one is a PlatformType, that one a
  // PlatformProvider, and their defaults, Android_Generic and Android_GooglePlay, differ by name.
  PlatformTypeValue platformType = PlatformTypeValue::Android_Generic;
  I::AdsProvider ads = I::AdsProvider::AdMob;
  I::FlagsProvider flags = I::FlagsProvider::GamePush;
  // Language, prefs, addressables and logger all default to Engine, so a test that must tell these
  // apart sets the fields itself.
  I::LanguageProvider language = I::LanguageProvider::Engine;
  I::PaymentsProvider payments = I::PaymentsProvider::RuStore;
  I::PlatformProvider platform = I::PlatformProvider::Android_GooglePlay;
  I::PlayerProvider player = I::PlayerProvider::YandexGames;
  I::PrefsProvider prefs = I::PrefsProvider::Engine;
  I::SocialsProvider socials = I::SocialsProvider::VKontakte;
  I::GameReadyProvider gameReady = I::GameReadyProvider::Poki;
  I::EventsReporterProvider eventsReporter = I::EventsReporterProvider::GameAnalytics;
  I::GameplayReporterProvider gameplayReporter = I::GameplayReporterProvider::CrazyGames;
  I::AddressablesProvider addressables = I::AddressablesProvider::Engine;
  C::LoggerProvider logger = C::LoggerProvider::Engine;
  C::PauseEventsProvider pauseEvents = C::PauseEventsProvider::None;
};

}  // namespace sdk_test
