/*
 * Checks the SDK's runtime settings in three states: freshly constructed, loaded from an asset,
 * and absent. The first test builds the object directly and so sees only the defaults in code. The
 * other two open a world on the test data first, because resources are found through it. Between
 * them they fix which values an asset that sets nothing would keep, how enumerations are read, and
 * that a missing asset is an error and not a set of defaults.
 */
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Support/Exceptions.h"

namespace {

namespace sdk = brenwick5::VorlenGames;
using sdk::CoreInterfaces::DecompressionFallbackType;
using sdk::CoreModules::RuntimeSettings;
using sdk::Interfaces::DeviceType;
using sdk::Interfaces::LanguageType;
using sdk::Interfaces::RotationLockType;

// No world is opened and no type registered, so each value comes from the constructor alone.
// Changing a default alters what assets that leave the field out will mean, which is why the whole
// set is spelled out.
TEST(RuntimeSettingsTest, ANewAssetHasOnlyItsThreeSwitchesOnAndOneContainerTag) {
  const RuntimeSettings settings;
  EXPECT_TRUE(settings.PausePopupAfterCountdown());
  EXPECT_TRUE(settings.EditorLogger());
  EXPECT_TRUE(settings.GoogleAdsTest());
  EXPECT_EQ(settings.PrefsContainerTags(), (std::vector<std::string>{"json-data"}));

  EXPECT_FALSE(settings.DebugMode());
  EXPECT_FALSE(settings.EditorAdsError());
  EXPECT_FALSE(settings.EditorAdblockDetected());
  EXPECT_FALSE(settings.EditorDeviceIsMobile());
  EXPECT_FALSE(settings.YandexGamesDomainSDK());
  EXPECT_EQ(settings.RotationLockType(), RotationLockType::None);
  EXPECT_EQ(settings.LanguageType(), LanguageType::English);
  EXPECT_EQ(settings.EditorDeviceType(), DeviceType::Unknown);
  EXPECT_EQ(settings.DecompressionFallbackType(), DecompressionFallbackType::Automatic);
  // All four ratio parts start at zero, so code that divides one by another has to handle the
  // unset case first.
  for (int ratio : {settings.MobileAspectRatioX(), settings.MobileAspectRatioY(), settings.DesktopAspectRatioX(),
                    settings.DesktopAspectRatioY()}) {
    EXPECT_EQ(ratio, 0);
  }
  EXPECT_EQ(settings.WebIcon(), nullptr);
  EXPECT_EQ(settings.WebBackground(), nullptr);
  // The accessors return references to strings inside settings, so their addresses can be gathered
  // in one list and stay valid while settings is in scope.
  for (const std::string* text :
       {&settings.WebBuildsFolder(), &settings.WebBuildsName(), &settings.GamePushProjectId(),
        &settings.GamePushToken(), &settings.YandexGameId(), &settings.YandexBannerId(),
        &settings.YandexInterstitialDesktopId(), &settings.YandexInterstitialMobileId(),
        &settings.YandexRewardedDesktopId(), &settings.YandexRewardedMobileId(), &settings.GameDistributionId(),
        &settings.CrazyGamesXSollaProjectId(), &settings.GoogleAdsClient(), &settings.GoogleAdsChannel(),
        &settings.AppodealAndroidAppKey(), &settings.AppodealIOSAppKey(), &settings.IronSourceAppKey(),
        &settings.AdMobAndroidBannerId(), &settings.AdMobIPhoneBannerId(), &settings.AdMobAndroidInterstitialId(),
        &settings.AdMobIPhoneInterstitialId(), &settings.AdMobAndroidRewardedId(),
        &settings.AdMobIPhoneRewardedId()}) {
    EXPECT_TRUE(text->empty());
  }
}

TEST(RuntimeSettingsTest, ReadsEnumerationsByNameAndKeepsTheLanguageWrittenToIt) {
  // The module types are registered before the asset is loaded, so that RuntimeSettings is known
  // by the time its file is read.
  sdk::CoreModules::RegisterCoreModuleTypes();
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  const auto settings = engine::Resources::Load<RuntimeSettings>("Settings/RuntimeSettingsByName");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->LanguageType(), LanguageType::Turkish);
  EXPECT_EQ(settings->EditorDeviceType(), DeviceType::Mobile_Android);
  EXPECT_EQ(settings->RotationLockType(), RotationLockType::LandscapeOnly);
  EXPECT_EQ(settings->DecompressionFallbackType(), DecompressionFallbackType::ForceOff);
  // The logger switch is on in a new object, so a false here proves that the asset's value
  // replaced the default.
  EXPECT_FALSE(settings->EditorLogger());
  EXPECT_TRUE(settings->GoogleAdsTest());
  EXPECT_EQ(settings->PrefsContainerTags(), (std::vector<std::string>{"json-data", "cloud"}));

  // The change is made on the loaded object, not on the file. Loading the same path again returns
  // that same object while it is held, so German comes back in place of the Turkish that was read.
  settings->SetLanguageType(LanguageType::German);
  EXPECT_EQ(engine::Resources::Load<RuntimeSettings>("Settings/RuntimeSettingsByName")->LanguageType(),
            LanguageType::German);
}

TEST(RuntimeSettingsTest, AMissingAssetFailsNamingItsPath) {
  engine::World world({.assetsDir = ARENA_TEST_DATA_DIR});
  try {
    // Load throws when nothing is found, so callers need no null check. The message is compared in
    // full because its path tells the developer where to put the asset.
    RuntimeSettings::Load();
    FAIL() << "no settings asset exists in the test data";
  } catch (const sdk::Support::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "No RuntimeSettings asset found at \"VorlenSDK/RuntimeSettings\".");
  }
}

}  // namespace
