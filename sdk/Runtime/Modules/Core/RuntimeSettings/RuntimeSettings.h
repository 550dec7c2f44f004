/*
 * Holds one flat record of settings with in-class defaults, read through const getters and filled
 * through the field list that Describe gives the engine. Load is the way in: it returns a shared
 * asset, and code that holds the same pointer sees the same values. Apart from the language, which
 * has a setter, a setting has no public way to be changed one by one. Values are stored as they
 * come, with no range or format check, so each reader must cope with zero numbers, empty strings
 * and null textures.
 */
#pragma once
// The SDK's switches, editor simulation values and the identifiers and keys of other platforms'
// services, as a data asset loaded once at start-up from "VorlenSDK/RuntimeSettings". A newly
// made asset has the defaults below. The editor toggles take effect only inside the editor; the
// build pipeline's and other platforms' settings are carried but read by no code of the player.
// The keys and tokens are secrets of the publisher's accounts: nothing prints them.
//
// JSON: {"type": "RuntimeSettings", "fields": {"EditorLogger": true, "LanguageType": "English", ...}}

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeRegistryFwd.h"
#include "engine/gui/Texture2D.h"
#include "Runtime/CoreInterfaces/DecompressionFallbackType.h"
#include "Runtime/Interfaces/Device/DeviceType.h"
#include "Runtime/Interfaces/Device/RotationLockType.h"
#include "Runtime/Interfaces/Language/LanguageType.h"
#include "Runtime/Modules/Core/BuildPipeline/EnumFieldNames.h"

namespace brenwick5::VorlenGames::CoreModules {

// Final and held by shared_ptr. The getters that return references point into this object, so such
// a reference must not outlive the last pointer to the asset.
class RuntimeSettings final : public engine::Asset {
 public:
  // Both the lookup key for Load and part of its error text, so the two cannot drift apart. An
  // asset moved elsewhere is no longer found until this changes too.
  static constexpr std::string_view ResourcesPath = "VorlenSDK/RuntimeSettings";

  // The asset at ResourcesPath; its absence is an InvalidOperationException naming the path.
  static std::shared_ptr<RuntimeSettings> Load();

  // The getter has the same name as its enum. Inside the class the bare name means the function,
  // so the type must be written with its namespace, here and in the field below; the language,
  // device and decompression types follow the same pattern.
  Interfaces::RotationLockType RotationLockType() const { return rotationLockType; }
  bool PausePopupAfterCountdown() const { return pausePopupAfterCountdown; }
  bool DebugMode() const { return debugMode; }
  // The ratio is kept as two integers, width part and height part. Dividing them as they stand
  // drops the fraction: 16 / 9 gives 1, so convert to a floating type first, and check for zero
  // before dividing.
  int MobileAspectRatioX() const { return mobileAspectRatioX; }
  int MobileAspectRatioY() const { return mobileAspectRatioY; }
  int DesktopAspectRatioX() const { return desktopAspectRatioX; }
  int DesktopAspectRatioY() const { return desktopAspectRatioY; }
  // The one setting with a setter. The value may therefore differ between two calls, and code that
  // must follow a change should ask again and not keep a copy.
  Interfaces::LanguageType LanguageType() const { return languageType; }
  bool EditorLogger() const { return editorLogger; }
  bool EditorAdsError() const { return editorAdsError; }
  bool EditorAdblockDetected() const { return editorAdblockDetected; }
  Interfaces::DeviceType EditorDeviceType() const { return editorDeviceType; }
  bool EditorDeviceIsMobile() const { return editorDeviceIsMobile; }
  // Returned by reference to spare a copy. Empty unless the asset supplies a name, so an empty
  // result has to be handled before a path is built from it.
  const std::string& WebBuildsFolder() const { return webBuildsFolder; }
  const std::string& WebBuildsName() const { return webBuildsName; }
  // A reference to the shared pointer itself: copying it shares ownership of the texture, while
  // merely reading it leaves the use count alone. It may be null.
  const std::shared_ptr<engine::Texture2D>& WebIcon() const { return webIcon; }
  const std::shared_ptr<engine::Texture2D>& WebBackground() const { return webBackground; }
  CoreInterfaces::DecompressionFallbackType DecompressionFallbackType() const { return decompressionFallbackType; }
  // The list can be read but not altered through this reference. Copy it before sorting or
  // filtering.
  const std::vector<std::string>& PrefsContainerTags() const { return prefsContainerTags; }
  bool YandexGamesDomainSDK() const { return yandexGamesDomainSDK; }
  const std::string& GamePushProjectId() const { return gamePushProjectId; }
  const std::string& GamePushToken() const { return gamePushToken; }
  const std::string& YandexGameId() const { return yandexGameId; }
  const std::string& YandexBannerId() const { return yandexBannerId; }
  const std::string& YandexInterstitialDesktopId() const { return yandexInterstitialDesktopId; }
  const std::string& YandexInterstitialMobileId() const { return yandexInterstitialMobileId; }
  const std::string& YandexRewardedDesktopId() const { return yandexRewardedDesktopId; }
  const std::string& YandexRewardedMobileId() const { return yandexRewardedMobileId; }
  const std::string& GameDistributionId() const { return gameDistributionId; }
  const std::string& CrazyGamesXSollaProjectId() const { return crazyGamesXSollaProjectId; }
  const std::string& GoogleAdsClient() const { return googleAdsClient; }
  const std::string& GoogleAdsChannel() const { return googleAdsChannel; }
  bool GoogleAdsTest() const { return googleAdsTest; }
  const std::string& AppodealAndroidAppKey() const { return appodealAndroidAppKey; }
  const std::string& AppodealIOSAppKey() const { return appodealIOSAppKey; }
  const std::string& IronSourceAppKey() const { return ironSourceAppKey; }
  const std::string& AdMobAndroidBannerId() const { return adMobAndroidBannerId; }
  const std::string& AdMobIPhoneBannerId() const { return adMobIPhoneBannerId; }
  const std::string& AdMobAndroidInterstitialId() const { return adMobAndroidInterstitialId; }
  const std::string& AdMobIPhoneInterstitialId() const { return adMobIPhoneInterstitialId; }
  const std::string& AdMobAndroidRewardedId() const { return adMobAndroidRewardedId; }
  const std::string& AdMobIPhoneRewardedId() const { return adMobIPhoneRewardedId; }

  // The language module keeps the editor's language here.
  void SetLanguageType(Interfaces::LanguageType value) { languageType = value; }

  // Public so that the engine's type registration can call it. It touches no instance, only
  // pointers to members, and can run before any asset exists.
  static void Describe(engine::TypeBuilder<RuntimeSettings>& type);

 private:
  // From here on each field has an initializer or a default constructor, so an object made in code
  // has no indeterminate values even before the engine fills it.
  Interfaces::RotationLockType rotationLockType = Interfaces::RotationLockType::None;
  bool pausePopupAfterCountdown = true;
  bool debugMode = false;
  // Zero in both halves is the default for mobile and desktop alike, so a fresh asset carries no
  // usable ratio until both numbers are set.
  int mobileAspectRatioX = 0;
  int mobileAspectRatioY = 0;
  int desktopAspectRatioX = 0;
  int desktopAspectRatioY = 0;
  Interfaces::LanguageType languageType = Interfaces::LanguageType::English;
  bool editorLogger = true;
  bool editorAdsError = false;
  bool editorAdblockDetected = false;
  Interfaces::DeviceType editorDeviceType = Interfaces::DeviceType::Unknown;
  bool editorDeviceIsMobile = false;
  std::string webBuildsFolder;
  std::string webBuildsName;
  // Null until the asset names a texture, as is the background below.
  std::shared_ptr<engine::Texture2D> webIcon;
  std::shared_ptr<engine::Texture2D> webBackground;
  CoreInterfaces::DecompressionFallbackType decompressionFallbackType = CoreInterfaces::DecompressionFallbackType::Automatic;
  // The braces make a list of one element, "json-data", so a fresh asset starts with one tag and
  // not with an empty list.
  std::vector<std::string> prefsContainerTags{"json-data"};
  bool yandexGamesDomainSDK = false;
  std::string gamePushProjectId;
  std::string gamePushToken;
  std::string yandexGameId;
  std::string yandexBannerId;
  std::string yandexInterstitialDesktopId;
  std::string yandexInterstitialMobileId;
  std::string yandexRewardedDesktopId;
  std::string yandexRewardedMobileId;
  std::string gameDistributionId;
  std::string crazyGamesXSollaProjectId;
  std::string googleAdsClient;
  std::string googleAdsChannel;
  // On by default, unlike the other advertising switches: a new asset stays in test mode until
  // this is turned off on purpose.
  bool googleAdsTest = true;
  std::string appodealAndroidAppKey;
  std::string appodealIOSAppKey;
  std::string ironSourceAppKey;
  std::string adMobAndroidBannerId;
  std::string adMobIPhoneBannerId;
  std::string adMobAndroidInterstitialId;
  std::string adMobIPhoneInterstitialId;
  std::string adMobAndroidRewardedId;
  std::string adMobIPhoneRewardedId;
};

// Maps the type to its dotted name at compile time. The type_identity argument carries no data and
// only selects the overload, and since the class is its template argument, an unqualified call
// finds this function by argument-dependent lookup as long as both stay in one namespace. The name
// is written by hand and must follow any rename.
constexpr std::string_view FullTypeNameOf(std::type_identity<RuntimeSettings>) {
  return "brenwick5.VorlenGames.CoreModules.RuntimeSettings";
}

}  // namespace brenwick5::VorlenGames::CoreModules
