/*
 * Fetches the settings asset from the engine's resources and tells the engine which members make
 * up its stored form. The two halves meet in the asset itself: Describe pairs each stored name
 * with a private member, and Load hands back an object of that type or throws. No state is kept
 * here between calls, so whoever calls Load holds the returned pointer for as long as the settings
 * are needed.
 */
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "Runtime/Support/Exceptions.h"

namespace brenwick5::VorlenGames::CoreModules {

// Looks the asset up by its fixed path and turns a missing one into an exception, so the result is
// never null and callers can read settings from it without a check.
std::shared_ptr<RuntimeSettings> RuntimeSettings::Load() {
  auto settings = engine::Resources::Load<RuntimeSettings>(ResourcesPath);
  if (!settings) {
    // The path is a string_view, which operator+ does not join to a string literal, hence the
    // explicit std::string. The message then reads: No RuntimeSettings asset found at
    // "VorlenSDK/RuntimeSettings".
    throw Support::InvalidOperationException("No RuntimeSettings asset found at \"" + std::string(ResourcesPath) + "\".");
  }
  return settings;
}

// Being a static member, it can take pointers to the private fields, which the engine could not
// name from outside. All the data members of the class are listed, in the order of their
// declaration; a new setting needs a line here as well as its field, default and getter.
void RuntimeSettings::Describe(engine::TypeBuilder<RuntimeSettings>& type) {
  // The strings are the keys of the asset's JSON, such as "EditorLogger", and are independent of
  // the C++ names. Renaming a member is harmless to stored assets, while changing a string parts
  // it from the key they already hold.
  type.Field("RotationLockType", &RuntimeSettings::rotationLockType)
      .Field("PausePopupAfterCountdown", &RuntimeSettings::pausePopupAfterCountdown)
      .Field("DebugMode", &RuntimeSettings::debugMode)
      .Field("MobileAspectRatioX", &RuntimeSettings::mobileAspectRatioX)
      .Field("MobileAspectRatioY", &RuntimeSettings::mobileAspectRatioY)
      .Field("DesktopAspectRatioX", &RuntimeSettings::desktopAspectRatioX)
      .Field("DesktopAspectRatioY", &RuntimeSettings::desktopAspectRatioY)
      .Field("LanguageType", &RuntimeSettings::languageType)
      .Field("EditorLogger", &RuntimeSettings::editorLogger)
      .Field("EditorAdsError", &RuntimeSettings::editorAdsError)
      .Field("EditorAdblockDetected", &RuntimeSettings::editorAdblockDetected)
      .Field("EditorDeviceType", &RuntimeSettings::editorDeviceType)
      .Field("EditorDeviceIsMobile", &RuntimeSettings::editorDeviceIsMobile)
      .Field("WebBuildsFolder", &RuntimeSettings::webBuildsFolder)
      .Field("WebBuildsName", &RuntimeSettings::webBuildsName)
      .Field("WebIcon", &RuntimeSettings::webIcon)
      .Field("WebBackground", &RuntimeSettings::webBackground)
      .Field("DecompressionFallbackType", &RuntimeSettings::decompressionFallbackType)
      .Field("PrefsContainerTags", &RuntimeSettings::prefsContainerTags)
      .Field("YandexGamesDomainSDK", &RuntimeSettings::yandexGamesDomainSDK)
      .Field("GamePushProjectId", &RuntimeSettings::gamePushProjectId)
      .Field("GamePushToken", &RuntimeSettings::gamePushToken)
      .Field("YandexGameId", &RuntimeSettings::yandexGameId)
      .Field("YandexBannerId", &RuntimeSettings::yandexBannerId)
      .Field("YandexInterstitialDesktopId", &RuntimeSettings::yandexInterstitialDesktopId)
      .Field("YandexInterstitialMobileId", &RuntimeSettings::yandexInterstitialMobileId)
      .Field("YandexRewardedDesktopId", &RuntimeSettings::yandexRewardedDesktopId)
      .Field("YandexRewardedMobileId", &RuntimeSettings::yandexRewardedMobileId)
      .Field("GameDistributionId", &RuntimeSettings::gameDistributionId)
      .Field("CrazyGamesXSollaProjectId", &RuntimeSettings::crazyGamesXSollaProjectId)
      .Field("GoogleAdsClient", &RuntimeSettings::googleAdsClient)
      .Field("GoogleAdsChannel", &RuntimeSettings::googleAdsChannel)
      .Field("GoogleAdsTest", &RuntimeSettings::googleAdsTest)
      .Field("AppodealAndroidAppKey", &RuntimeSettings::appodealAndroidAppKey)
      .Field("AppodealIOSAppKey", &RuntimeSettings::appodealIOSAppKey)
      .Field("IronSourceAppKey", &RuntimeSettings::ironSourceAppKey)
      .Field("AdMobAndroidBannerId", &RuntimeSettings::adMobAndroidBannerId)
      .Field("AdMobIPhoneBannerId", &RuntimeSettings::adMobIPhoneBannerId)
      .Field("AdMobAndroidInterstitialId", &RuntimeSettings::adMobAndroidInterstitialId)
      .Field("AdMobIPhoneInterstitialId", &RuntimeSettings::adMobIPhoneInterstitialId)
      .Field("AdMobAndroidRewardedId", &RuntimeSettings::adMobAndroidRewardedId)
      .Field("AdMobIPhoneRewardedId", &RuntimeSettings::adMobIPhoneRewardedId);
}

}  // namespace brenwick5::VorlenGames::CoreModules
