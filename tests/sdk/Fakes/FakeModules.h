/*
 * Supplies the module doubles that FakeBootstrapFactory hands out. Queries give fixed answers that
 * describe an idle SDK: nothing ready, visible, available or purchased. Commands drop their
 * arguments, and callbacks passed in are never run, so code that waits for one does not go on.
 * FakeLanguage is the one double whose setter changes what its getter returns; FakeDevice and
 * FakePlatform take their values at construction and keep them.
 */
#pragma once
// Module doubles that answer with fixed values and do nothing else; the tests only need their
// identity and the few values the facade logs.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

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

namespace sdk_test {

namespace I = brenwick5::VorlenGames::Interfaces;
namespace C = brenwick5::VorlenGames::CoreInterfaces;
using Callback = std::function<void()>;

// Reports no ads ready and none on screen. EnableNoAds does not change this: IsNoAdsActive stays
// false after it.
class FakeAds final : public I::IAds {
 public:
  bool IsAdblockDetected() const override { return false; }
  bool IsNoAdsActive() const override { return false; }
  bool IsPreloaderVisible() const override { return false; }
  bool IsBannerReady() const override { return false; }
  bool IsBannerVisible() const override { return false; }
  bool IsInterstitialReady() const override { return false; }
  bool IsInterstitialVisible() const override { return false; }
  bool IsCountdownVisible() const override { return false; }
  bool IsRewardedReady() const override { return false; }
  bool IsRewardedVisible() const override { return false; }
  void EnableNoAds() override {}
  void DisableNoAds() override {}
  void InvokeBanner() override {}
  void RefreshBanner() override {}
  void DisableBanner() override {}
  // An empty optional means no interstitial has been closed yet, and it stays empty after
  // InvokeInterstitial because that call shows nothing.
  std::optional<brenwick5::VorlenGames::Support::LocalDateTime> GetLastInterstitialClose() override {
    return {};
  }
  void InvokeInterstitial(Callback) override {}
  void InvokeInterstitial(bool, Callback) override {}
  // None of the three callbacks runs, so a countdown neither starts nor ends for the caller.
  void InvokeCountdown(int, int, Callback, Callback, Callback) override {}
  std::optional<brenwick5::VorlenGames::Support::LocalDateTime> GetLastRewardedClose() override { return {}; }
  // The answer is empty for any id, just as in the overload without one.
  std::optional<brenwick5::VorlenGames::Support::LocalDateTime> GetLastRewardedClose(
      const std::string&) override {
    return {};
  }
  // Neither callback runs, so a rewarded ad requested here gives no reward and reports no close.
  void InvokeRewarded(const std::string&, Callback, Callback) override {}
  void InvokeRewarded(Callback, Callback, Callback, const std::string&) override {}
};

class FakeAnalytics final : public I::IAnalytics {
 public:
  void GameIsReady() override {}
  void Report(const std::string&) override {}
  void Report(const std::string&, I::EventStatus) override {}
  void Report(const std::string&, const std::map<std::string, std::any>&) override {}
  void GameplayStart() override {}
  void GameplayStop() override {}
};

// The setters do not reach the getters: after SetVolume(0.5f), Volume still returns 1.0f, and
// after SetPause(true), Pause still returns false.
class FakeAudio final : public I::IAudio {
 public:
  float Volume() const override { return 1.0f; }
  void SetVolume(float) override {}
  bool Pause() const override { return false; }
  void SetPause(bool) override {}
};

class FakeDevice final : public I::IDevice {
 public:
  // The two values are stored as given, with no check that they agree, so a test can also build a
  // pair such as a mobile type with mobile set to false.
  FakeDevice(I::DeviceType type, bool mobile) : type(type), mobile(mobile) {}

  bool IsMobile() const override { return mobile; }
  I::DeviceType Type() const override { return type; }
  bool CursorVisible() const override { return true; }
  void SetCursorVisible(bool) override {}
  // Returns the value-initialised lock mode, whatever was passed to SetCursorLock.
  engine::CursorLockMode CursorLock() const override { return {}; }
  void SetCursorLock(engine::CursorLockMode) override {}
  void OpenURL(const std::string&) override {}

 private:
  I::DeviceType type;
  bool mobile;
};

// Behaves like a flag set without entries: each getter hands back the caller's own default, so
// GetInt("x", 7) gives 7, in line with HasKey returning false.
class FakeFlags final : public I::IFlags {
 public:
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool HasKey(const std::string&) override { return false; }
};

class FakeLanguage final : public I::ILanguage {
 public:
  explicit FakeLanguage(I::LanguageType current) : current(current) {}

  I::LanguageType Current() const override { return current; }
  // Takes effect at once: a double built with Russian returns the new language from the next
  // Current call.
  void SetCurrent(I::LanguageType value) override { current = value; }

 private:
  I::LanguageType current;
};

class FakePayments final : public I::IPayments {
 public:
  bool IsProductsReady() const override { return false; }
  bool IsPurchaseVisible() const override { return false; }
  void Fetch(bool) override {}
  // The callback is not called, not even with null, so a fetch never completes and IsProductsReady
  // stays false.
  void Fetch(std::function<void(std::shared_ptr<I::IFetchData>)>) override {}
  void Purchase(const std::string&, Callback) override {}
  void Purchase(const std::string&, Callback, Callback) override {}
  bool IsAlreadyPurchased(const std::string&) override { return false; }
  // Null for any id, so callers have to cope with a missing product.
  std::shared_ptr<I::IProductData> GetProductData(const std::string&) override { return nullptr; }
};

class FakePlatform final : public I::IPlatform {
 public:
  // The platform type only feeds Current; the availability answers are false for whichever type is
  // given.
  explicit FakePlatform(I::PlatformType current) : current(current) {}

  bool IsAdsAvailable() const override { return false; }
  bool IsBannerAvailable() const override { return false; }
  bool IsInterstitialAvailable() const override { return false; }
  bool IsRewardedAvailable() const override { return false; }
  bool IsCombineAdsAvailable() const override { return false; }
  bool IsPaymentsAvailable() const override { return false; }
  bool IsShareGameAvailable() const override { return false; }
  bool IsSuggestGamesAvailable() const override { return false; }
  I::PlatformType Current() const override { return current; }

 private:
  I::PlatformType current;
};

// A player who is not signed in, with empty name and ids. InvokeAuthorization runs neither
// callback, so the state cannot change.
class FakePlayer final : public I::IPlayer {
 public:
  bool IsAuthorized() const override { return false; }
  std::string Name() const override { return {}; }
  std::string Username() const override { return {}; }
  std::string PlatformId() const override { return {}; }
  std::string PlatformToken() const override { return {}; }
  void InvokeAuthorization(Callback, Callback) override {}
};

// Open for doubles that keep or count a few of the values.
class FakePrefs : public I::IPrefs {
 public:
  // Any key leads back to this same object, so prefs["a"] and prefs["b"] are one container. A
  // derived double that overrides SetInt therefore receives the calls made through any container
  // name.
  I::IPrefsContainer& operator[](const std::string&) override { return *this; }
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  // The value is dropped and the result is false even when the last argument is true; a later
  // GetBool still returns the caller's default.
  bool SetBool(const std::string&, bool, bool) override { return false; }
  int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
  bool SetInt(const std::string&, int, bool) override { return false; }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  bool SetFloat(const std::string&, float, bool) override { return false; }
  std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
  bool SetString(const std::string&, const std::string&, bool) override { return false; }
  void Save() override {}
  bool HasKey(const std::string&) override { return false; }
  void DeleteKey(const std::string&) override {}
  void DeleteAll() override {}
  // The decoder is not invoked, so whatever the caller meant to fill from the stored text keeps
  // its previous state.
  void ReadObjectText(const std::string&, const ObjectDecoder&) override {}
  bool WriteObjectText(const std::string&, const std::string&, bool) override { return false; }
};

// Neither the result callback nor the other one runs, so a request made here stays pending for
// good; release calls have nothing to free.
class FakeRemote final : public I::IRemote {
 public:
  void ResolveBundle(const std::string&, const std::string&,
                     std::function<void(std::shared_ptr<engine::AssetBundle>)>, Callback) override {}
  void ReleaseBundle(const std::string&, bool) override {}
  void ReleaseAddressable(const std::string&) override {}
  void ResolveAddressableAsset(const std::string&, std::type_index, AssetCallback, Callback) override {}
  void ResolveStreamingAudioClip(const std::string&, std::function<void(std::shared_ptr<engine::AudioClip>)>,
                                 Callback) override {}
  void ResolveStreamingText(const std::string&, std::function<void(std::vector<std::string>)>,
                            Callback) override {}
  void ResolveStreamingTexture2D(const std::string&, std::function<void(std::shared_ptr<engine::Texture2D>)>,
                                 Callback) override {}
  void ResolveStreamingSprite(const std::string&, std::function<void(std::shared_ptr<engine::Sprite>)>,
                              Callback) override {}
  void ResolveStreamingJSONText(const std::string&, std::function<void(const std::string&)>,
                                Callback) override {}
};

class FakeSocials final : public I::ISocials {
 public:
  void ShareThisGame() override {}
  void SuggestGames() override {}
  void RequestGameRating() override {}
  // The callback is not called, so a score stored with SetScore cannot be read back.
  void GetScore(const std::string&, std::function<void(int)>) override {}
  void SetScore(const std::string&, int) override {}
  void InvokeLeaderboard(const std::string&) override {}
  void GetScoreTable(const std::string&, int, bool, int, std::function<void(std::shared_ptr<I::IScoreTable>)>,
                     Callback) override {}
};

class FakeTime final : public I::ITime {
 public:
  // Stays 1.0f after SetScale, so a test cannot see a pause or slow motion through this double.
  float Scale() const override { return 1.0f; }
  void SetScale(float) override {}
  brenwick5::VorlenGames::Support::LocalDateTime CurrentDate() const override { return {}; }
  I::HolidayType CurrentHoliday() const override { return I::HolidayType::None; }
};

// Drops its lines. The "log: " entries in the factory's journal come from LoggerSharedEvent
// records on the aggregator, not from this logger.
class FakeLogger final : public C::ILogger {
 public:
  void Message(const std::string&, const std::string&) override {}
  void Warning(const std::string&, const std::string&) override {}
  void Error(const std::string&, const std::string&) override {}
};

class FakePauseEvents final : public C::IPauseEvents {
 public:
  void OnFocusChanged(bool) override {}
  void OnPauseChanged(bool) override {}
};

// An empty body is enough because the interface leaves no pure virtual function to define; the
// object serves by its identity.
class FakePauseTemplate final : public C::IPauseTemplate {};

class FakeRewardsTemplate final : public I::IRewardsTemplate {
 public:
  // Returns a reference, so the map has to be a member that lives as long as the template. Nothing
  // fills it, so callers see no rewards.
  const std::map<std::string, Callback>& Actions() const override { return actions; }
  void GiveReward(const std::string&) override {}

 private:
  std::map<std::string, Callback> actions;
};

// Built like the rewards template: an empty map that lives in the object, and a ConsumeProduct
// that ignores the id.
class FakeProductsTemplate final : public I::IProductsTemplate {
 public:
  const std::map<std::string, Callback>& Actions() const override { return actions; }
  void ConsumeProduct(const std::string&) override {}

 private:
  std::map<std::string, Callback> actions;
};

}  // namespace sdk_test
