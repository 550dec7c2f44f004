// The game's own SDK settings, as a player's start-up reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/PauseTemplate/BasePauseTemplate.h"
#include "Runtime/Modules/Core/ProductsTemplate/BaseProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/BaseRewardsTemplate.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "Runtime/Support/EnumNames.h"

namespace {

namespace sdk = brenwick5::VorlenGames;
using sdk::CoreInterfaces::LoggerProvider;
using sdk::CoreInterfaces::PauseEventsProvider;
using sdk::CoreModules::BootstrapSettings;
using sdk::CoreModules::RuntimeAssets;
using sdk::CoreModules::RuntimeSettings;
using sdk::Interfaces::LanguageType;
using sdk::Interfaces::PlatformType;

// Unlike the other fixtures, this one opens the game's real assets directory, so editing a shipped
// asset can fail these tests with no code change. The bootstrap settings are loaded first because
// the runtime assets are reached through them.
class ShippedSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    sdk::CoreModules::RegisterCoreModuleTypes();
    bootstrap = BootstrapSettings::Load();
    assets = bootstrap->RuntimeAssets();
  }

  engine::World world{{.assetsDir = ARENA_ASSETS_DIR}};
  std::shared_ptr<BootstrapSettings> bootstrap;
  std::shared_ptr<RuntimeAssets> assets;
};

TEST_F(ShippedSettingsTest, TheAndroidProfileLogsThroughTheEngineAndTakesItsPauseEvents) {
  // The profile is looked up by platform and then asked for its own platform, which catches a
  // mapping that points at another platform's profile.
  const auto profile = bootstrap->GetPlatformMapping(PlatformType::Android_Generic);
  EXPECT_EQ(profile->PlatformType(), PlatformType::Android_Generic);
  EXPECT_EQ(profile->LoggerProvider(), LoggerProvider::Engine);
  EXPECT_EQ(profile->PauseEventsProvider(), PauseEventsProvider::Engine);
}

TEST_F(ShippedSettingsTest, EveryOverlayTextExistsInEveryLanguage) {
  // The list is kept by hand, so a new overlay text is covered once its key is added here.
  const char* keys[] = {"PauseStartsIn", "AdStartsIn", "Interstitial", "Close", "Rewarded", "Success", "Cancel",
                        "Purchase", "PurchaseWithConsume", "PurchaseWithoutConsume", "AdsNotReady", "Continue",
                        "ReturnToGame", "RewardedError", "TakeReward", "LoadingAds", "WaitingPurchase",
                        "PauseMessage", "PauseTapContinueMessage"};
  ASSERT_NE(assets->Localization(), nullptr);
  const auto& table = assets->Localization()->Table();
  for (const char* key : keys) {
    // A missing key gives null, and the inner loop dereferences the result, so the test has to
    // stop here.
    ASSERT_NE(table[key], nullptr) << key;
    for (const auto& language : EnumMembers(LanguageType{})) {
      // Reading the entry directly shows the raw field for each language. An empty field is not
      // replaced by English, so an untranslated text would appear blank to the player.
      EXPECT_FALSE((*table[key])[language.value].empty()) << key << " in " << language.name;
    }
  }
  // Countdown texts need the "[...]" mark as well as some content. It may stand anywhere in the
  // sentence, which leaves translators free to order the words, but a translation that drops it
  // fails.
  for (const char* countdown : {"PauseStartsIn", "AdStartsIn"}) {
    for (const auto& language : EnumMembers(LanguageType{})) {
      EXPECT_NE((*table[countdown])[language.value].find("[...]"), std::string::npos) << countdown << " in "
                                                                                      << language.name;
    }
  }
  // The base font stands in for languages without a font of their own, so it is the one font that
  // has to be set.
  EXPECT_NE(assets->Localization()->Fonts().baseFont, nullptr);
}

TEST_F(ShippedSettingsTest, TheOverlaysStylesGraphicsAndDefaultTemplatesAreSet) {
  // The list holds the addresses of the asset's own handles, which avoids copying them. Those
  // addresses are not null themselves; the check below dereferences each one to test the handle.
  for (const auto* style : {&assets->ShadowStyle(), &assets->MessageStyle(), &assets->GreenButtonStyle(),
                            &assets->RedButtonStyle(), &assets->YellowButtonStyle(), &assets->RotationLockStyle(),
                            &assets->HeaderStyle(), &assets->NotificationStyle()}) {
    EXPECT_NE(*style, nullptr);
  }
  EXPECT_NE(assets->LoadingCircleTexture(), nullptr);
  EXPECT_NE(assets->LoadingCircleMaterial(), nullptr);
  // The defaults are reached through references in the runtime assets. Together with the next test
  // this fixes where they live: they must exist, yet not be found by a search of "VorlenSDK".
  EXPECT_NE(assets->DefaultPauseTemplate(), nullptr);
  EXPECT_NE(assets->DefaultProductsTemplate(), nullptr);
  EXPECT_NE(assets->DefaultRewardsTemplate(), nullptr);
}

// Any template found in "VorlenSDK" counts as the game's own; the game ships none.
TEST_F(ShippedSettingsTest, TheDefaultTemplatesAreNotTakenForTheGamesOwn) {
  // The search asks for the base type, so a template counts whatever its subclass. Moving a
  // default into this folder would make it look like the game's own.
  EXPECT_TRUE(engine::Resources::LoadAll<sdk::CoreModules::BasePauseTemplate>("VorlenSDK").empty());
  EXPECT_TRUE(engine::Resources::LoadAll<sdk::CoreModules::BaseProductsTemplate>("VorlenSDK").empty());
  EXPECT_TRUE(engine::Resources::LoadAll<sdk::CoreModules::BaseRewardsTemplate>("VorlenSDK").empty());
}

TEST_F(ShippedSettingsTest, NoAccountKeyOrTokenIsStored) {
  const auto settings = RuntimeSettings::Load();
  // The pointers refer to strings inside the settings object, which the local settings variable
  // keeps alive for the whole loop. An account field added to RuntimeSettings is covered only
  // after its accessor joins this list.
  for (const std::string* secret :
       {&settings->GamePushProjectId(), &settings->GamePushToken(), &settings->YandexGameId(),
        &settings->YandexBannerId(), &settings->YandexInterstitialDesktopId(),
        &settings->YandexInterstitialMobileId(), &settings->YandexRewardedDesktopId(),
        &settings->YandexRewardedMobileId(), &settings->GameDistributionId(),
        &settings->CrazyGamesXSollaProjectId(), &settings->GoogleAdsClient(), &settings->GoogleAdsChannel(),
        &settings->AppodealAndroidAppKey(), &settings->AppodealIOSAppKey(), &settings->IronSourceAppKey(),
        &settings->AdMobAndroidBannerId(), &settings->AdMobIPhoneBannerId(),
        &settings->AdMobAndroidInterstitialId(), &settings->AdMobIPhoneInterstitialId(),
        &settings->AdMobAndroidRewardedId(), &settings->AdMobIPhoneRewardedId()}) {
    // Even a placeholder value fails, since the field must have no characters at all. Real
    // identifiers therefore cannot be saved into the shipped asset without this test noticing.
    EXPECT_TRUE(secret->empty());
  }
}

}  // namespace
