/*
 * Checks how platform profiles are loaded, chosen and overridden, using assets from a test data
 * directory. The fixture registers the asset types and owns a World that points at the data; a
 * test then loads a BootstrapSettings by path, asks it for a profile and reads the providers.
 * Loading a path again gives the same object, so an override written to a profile is seen by later
 * loads in that test. The Android choices have enumerations of their own and are converted by
 * member name on the way into the profile. The last tests fix the error texts for unconvertible
 * values, missing pieces and broken files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/World.h"
#include "Runtime/Interfaces/Providers/AdsProvider.h"
#include "Runtime/Interfaces/Providers/EventsReporterProvider.h"
#include "Runtime/Interfaces/Providers/PaymentsProvider.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/ConvertByName.h"
#include "Runtime/Modules/Core/BuildPipeline/PlatformMapping.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Support/Exceptions.h"

namespace {

namespace sdk = brenwick5::VorlenGames;
using sdk::CoreInterfaces::IPlatformMapping;
using sdk::CoreInterfaces::LoggerProvider;
using sdk::CoreModules::BootstrapSettings;
using sdk::CoreModules::ConvertByName;
using sdk::CoreModules::PlatformMapping;
using sdk::CoreModules::RuntimeAssets;
using sdk::Interfaces::AdsProvider;
using sdk::Interfaces::AndroidAdsProvider;
using sdk::Interfaces::AndroidEventsReporterProvider;
using sdk::Interfaces::AndroidPaymentsProvider;
using sdk::Interfaces::EventsReporterProvider;
using sdk::Interfaces::PaymentsProvider;
using sdk::Interfaces::PlatformType;
using sdk::Support::ArgumentException;
using sdk::Support::InvalidOperationException;

// GoogleTest builds a new fixture for each test, so each test has its own World, which exists
// before SetUp runs and lasts until the test body is over.
class PlatformProfilesTest : public testing::Test {
 protected:
  // Runs ahead of each test body, so the types are registered before the first Load. With several
  // tests in one process the registration is repeated.
  void SetUp() override { sdk::CoreModules::RegisterCoreModuleTypes(); }

  static std::shared_ptr<BootstrapSettings> Settings(std::string_view path) {
    return engine::Resources::Load<BootstrapSettings>(path);
  }

  // What the start-up does to the Android profile before the factory reads it.
  static void WriteAndroidChoices(const BootstrapSettings& settings, IPlatformMapping& profile) {
    // The settings and the profile use different enumerations, so a plain cast could pick the
    // wrong provider. The member name is what they share: AdMob in the Android enumeration becomes
    // AdMob in AdsProvider, whose number is 8.
    profile.OverrideAds(ConvertByName<AdsProvider>(settings.AndroidAdsProvider()));
    profile.OverridePayments(ConvertByName<PaymentsProvider>(settings.AndroidPaymentsProvider()));
    profile.OverrideEventsReporter(ConvertByName<EventsReporterProvider>(settings.AndroidEventsReporterProvider()));
  }

  // The data directory is a macro that the build has to define as a string.
  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
};

TEST_F(PlatformProfilesTest, TheFirstProfileOfThePlatformWinsAndItsValuesComeFromTheData) {
  const auto profile = Settings("Settings/BootstrapWithAndroid")->GetPlatformMapping(PlatformType::Android_Generic);
  // Both sides are shared pointers, so this asks for the very same object and not just for equal
  // contents.
  EXPECT_EQ(profile, engine::Resources::Load<PlatformMapping>("Profiles/AndroidFirst"));
  EXPECT_EQ(profile->AdsProvider(), AdsProvider::CAS);
  EXPECT_EQ(profile->LoggerProvider(), LoggerProvider::Engine);
  EXPECT_TRUE(profile->DecompressionFallback());
}

TEST_F(PlatformProfilesTest, APlatformWithoutAProfileGetsTheFirstProfile) {
  const auto settings = Settings("Settings/BootstrapWebOnly");
  const auto first = engine::Resources::Load<PlatformMapping>("Profiles/Web");
  EXPECT_EQ(settings->GetPlatformMapping(PlatformType::Android_Generic), first);
  // 99 stands for a platform that no profile names. The lookup falls back to the first profile
  // here too, instead of throwing.
  EXPECT_EQ(settings->GetPlatformMapping(static_cast<PlatformType>(99)), first);
  EXPECT_EQ(first->WrapperScript(), "yandex.js");
}

// The platform is not passed in; GetActiveMapping finds it itself. The first profile of these
// settings is Profiles/Web, so getting Profiles/Poki shows a real match and not the fallback.
TEST_F(PlatformProfilesTest, TheActiveMappingIsTheProfileOfTheRuntimePlatform) {
  EXPECT_EQ(Settings("Settings/BootstrapWebOnly")->GetActiveMapping(),
            engine::Resources::Load<PlatformMapping>("Profiles/Poki"));
}

// These settings have no Android profile, so the lookup returns the first one, the web profile,
// and the choices are written over that. Its platform type stays Web_YandexGames, because only the
// three providers are replaced.
TEST_F(PlatformProfilesTest, TheAndroidChoicesReplaceTheFirstWebProfilesValuesByName) {
  const auto settings = Settings("Settings/BootstrapWebOnly");
  const auto profile = settings->GetPlatformMapping(PlatformType::Android_Generic);
  WriteAndroidChoices(*settings, *profile);
  EXPECT_EQ(profile->PlatformType(), PlatformType::Web_YandexGames);
  EXPECT_EQ(profile->AdsProvider(), AdsProvider::AdMob);
  EXPECT_EQ(static_cast<int>(profile->AdsProvider()), 8);
  EXPECT_EQ(profile->PaymentsProvider(), PaymentsProvider::None);
  EXPECT_EQ(profile->EventsReporterProvider(), EventsReporterProvider::Adjust);
  // The loaded asset itself changed, for every later reader.
  EXPECT_EQ(engine::Resources::Load<PlatformMapping>("Profiles/Web")->AdsProvider(), AdsProvider::AdMob);
}

// One store-specific choice written over a profile whose three providers are all set (the
// web profile): the value the profile reads afterwards.
struct OverrideCase {
  // Serves as the printed form and as the last part of the test's name, so it must be unique in
  // the suite and hold only letters, digits and underscores.
  std::string name;
  // Applies the override and returns the provider read back, as an int, so that cases for three
  // unrelated enumerations fit in one struct.
  std::function<int(IPlatformMapping&)> overrideAndRead;
  int expected;
};

std::ostream& operator<<(std::ostream& out, const OverrideCase& c) { return out << c.name; }

// The choice is captured by value because the returned function runs long after this call has
// ended. Ads(AndroidAdsProvider::CAS), for example, writes CAS to the profile and returns 10.
std::function<int(IPlatformMapping&)> Ads(AndroidAdsProvider choice) {
  return [choice](IPlatformMapping& profile) {
    profile.OverrideAds(ConvertByName<AdsProvider>(choice));
    return static_cast<int>(profile.AdsProvider());
  };
}
std::function<int(IPlatformMapping&)> Payments(AndroidPaymentsProvider choice) {
  return [choice](IPlatformMapping& profile) {
    profile.OverridePayments(ConvertByName<PaymentsProvider>(choice));
    return static_cast<int>(profile.PaymentsProvider());
  };
}
std::function<int(IPlatformMapping&)> EventsReporter(AndroidEventsReporterProvider choice) {
  return [choice](IPlatformMapping& profile) {
    profile.OverrideEventsReporter(ConvertByName<EventsReporterProvider>(choice));
    return static_cast<int>(profile.EventsReporterProvider());
  };
}

// PlatformProfilesTest brings the World and the type registration, WithParamInterface adds
// GetParam. TestWithParam would not do here, as it would bring in testing::Test a second time.
class AndroidOverrideTest : public PlatformProfilesTest, public testing::WithParamInterface<OverrideCase> {};

TEST_P(AndroidOverrideTest, GoesByMemberNameNotNumber) {
  const auto profile = engine::Resources::Load<PlatformMapping>("Profiles/Web");
  EXPECT_EQ(GetParam().overrideAndRead(*profile), GetParam().expected);
}

// The None cases expect 0 from a profile whose providers are all set beforehand, so a None that
// was skipped as "no choice" would leave the old number and fail.
INSTANTIATE_TEST_SUITE_P(
    ByName, AndroidOverrideTest,
    testing::Values(OverrideCase{"AdMobBecomes8", Ads(AndroidAdsProvider::AdMob), 8},
                    OverrideCase{"AppodealBecomes9", Ads(AndroidAdsProvider::Appodeal), 9},
                    OverrideCase{"CasBecomes10", Ads(AndroidAdsProvider::CAS), 10},
                    OverrideCase{"IronSourceBecomes11", Ads(AndroidAdsProvider::IronSource), 11},
                    OverrideCase{"NoneReplacesTheAdsProvider", Ads(AndroidAdsProvider::None), 0},
                    OverrideCase{"RuStoreBecomes3", Payments(AndroidPaymentsProvider::RuStore), 3},
                    OverrideCase{"XSollaBecomes4", Payments(AndroidPaymentsProvider::XSolla), 4},
                    OverrideCase{"YooMoneyBecomes5", Payments(AndroidPaymentsProvider::YooMoney), 5},
                    OverrideCase{"NoneReplacesThePaymentsProvider", Payments(AndroidPaymentsProvider::None), 0},
                    OverrideCase{"AdjustKeeps2", EventsReporter(AndroidEventsReporterProvider::Adjust), 2},
                    OverrideCase{"FirebaseKeeps3", EventsReporter(AndroidEventsReporterProvider::Firebase), 3},
                    OverrideCase{"NoneReplacesTheEventsReporter", EventsReporter(AndroidEventsReporterProvider::None),
                                 0}),
    [](const testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

// The conversion needs a name to look for and 7 has none in AndroidAdsProvider, so it throws, with
// the bare number in the message, and does not pass 7 through as some other provider.
TEST_F(PlatformProfilesTest, AValueWithoutAMemberNameDoesNotConvert) {
  try {
    ConvertByName<AdsProvider>(static_cast<AndroidAdsProvider>(7));
    FAIL() << "a value without a name must not convert";
  } catch (const ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Requested value '7' was not found.");
  }
}

TEST_F(PlatformProfilesTest, MissingPiecesFailStartUpNamingWhatIsMissing) {
  // Settings is static, so the lambdas can call it without capturing the fixture. Nothing runs
  // until the loop below calls startUp.
  const struct {
    std::function<void()> startUp;
    std::string message;
  } cases[] = {
      {[] { BootstrapSettings::Load(); }, "No BootstrapSettings asset found at \"VorlenSDK/BootstrapSettings\"."},
      {[] { Settings("Settings/BootstrapWithoutAssets")->GetPlatformMapping(PlatformType::Android_Generic); },
       "BootstrapSettings references no RuntimeAssets."},
      {[] { Settings("Settings/BootstrapWithoutAssets")->RuntimeAssets(); },
       "BootstrapSettings references no RuntimeAssets."},
      {[] { Settings("Settings/BootstrapWithoutProfiles")->GetPlatformMapping(PlatformType::Android_Generic); },
       "RuntimeAssets holds no platform profiles."},
  };
  for (const auto& c : cases) {
    try {
      c.startUp();
      // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the test
      // and hide the remaining cases.
      ADD_FAILURE() << "expected: " << c.message;
    } catch (const InvalidOperationException& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST_F(PlatformProfilesTest, TheLoaderRefusesUnknownMemberNamesAndEmptyProfileEntries) {
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"Broken/UnknownMember", "unknown enumeration member 'Admob'"},
      {"Broken/EmptyProfileEntry", "field 'platformProfiles': entry 1 is empty"},
  };
  for (const auto& c : cases) {
    try {
      engine::Resources::Load<engine::Asset>(c.path);
      ADD_FAILURE() << c.path << " must not load";
    } catch (const engine::SceneLoadError& error) {
      // Only a part of the text is required, so the loader may put more around it. On a mismatch
      // the full message is printed.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
