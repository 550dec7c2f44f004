// The rating request over starts of the game: counted only for a signed-in player, asked once
// at the second such start and never again.
#include "_Scripts/GameRatingRequestHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "GameSceneTest.h"
#include "GameServices.h"
#include "Runtime/Factory/BootstrapFactory/BootstrapFactory.h"
#include "Runtime/Master/VorlenSDK.h"
#include "Runtime/Modules/Core/BuildPipeline/BootstrapSettings.h"
#include "Runtime/Modules/Core/BuildPipeline/ConvertByName.h"
#include "Runtime/Modules/Core/RuntimeAssets/CoreModuleTypes.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "SdkStartup.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/prefs/SqliteKeyValueStore.h"

namespace {

namespace V = brenwick5::VorlenGames;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace C = brenwick5::VorlenGames::CoreInterfaces;
using V::VorlenSDK;

// Plays several starts of the game against one saved-values file and checks what the rating
// handler stores and asks for. Each Start builds a fresh world and SDK, runs one frame and copies
// the saved values into the fixture. A signed-in start goes through a factory that swaps in an
// authorized player and a social module that counts rating requests; the other kind uses the
// shipped start-up. The file and the counter outlast each start, so later starts see what earlier
// ones left.
class SignedInPlayer final : public I::IPlayer {
 public:
  bool IsAuthorized() const override { return true; }
  std::string Name() const override { return "Tester"; }
  std::string Username() const override { return "tester"; }
  std::string PlatformId() const override { return "1"; }
  std::string PlatformToken() const override { return "token"; }
  void InvokeAuthorization(std::function<void()> onSuccess, std::function<void()> /*onError*/) override {
    onSuccess();
  }
};

// The shipped factory's parts, but for the player and the social module.
class SignedInFactory final : public C::IBootstrapFactory {
 public:
  // Keeps only a reference to the shipped factory, which therefore has to outlive this one.
  SignedInFactory(V::FactoryModules::BootstrapFactory& shipped, std::shared_ptr<I::ISocials> socials)
      : shipped(shipped), socials(std::move(socials)) {}

  std::shared_ptr<C::IPauseTemplate> ResolvePauseTemplate() override { return shipped.ResolvePauseTemplate(); }
  std::shared_ptr<I::IProductsTemplate> ResolveProductsTemplate() override { return shipped.ResolveProductsTemplate(); }
  std::shared_ptr<I::IRewardsTemplate> ResolveRewardsTemplate() override { return shipped.ResolveRewardsTemplate(); }
  std::unique_ptr<C::IDependencyContainer> CreateDependencyContainer() override {
    return shipped.CreateDependencyContainer();
  }
  std::shared_ptr<C::IEventAggregator> CreateEventAggregator() override { return shipped.CreateEventAggregator(); }
  std::shared_ptr<C::IEventDispatcher> CreateEventDispatcher() override { return shipped.CreateEventDispatcher(); }
  std::shared_ptr<C::ILogger> CreateLogger() override { return shipped.CreateLogger(); }
  std::shared_ptr<C::IPauseEvents> CreatePauseEvents() override { return shipped.CreatePauseEvents(); }
  std::shared_ptr<void> CreateOverlay() override { return shipped.CreateOverlay(); }
  void CreateJSCallbacks() override { shipped.CreateJSCallbacks(); }
  std::shared_ptr<I::IAds> CreateAds() override { return shipped.CreateAds(); }
  std::shared_ptr<I::IAnalytics> CreateAnalytics() override { return shipped.CreateAnalytics(); }
  std::shared_ptr<I::IAudio> CreateAudio() override { return shipped.CreateAudio(); }
  std::shared_ptr<I::IDevice> CreateDevice() override { return shipped.CreateDevice(); }
  std::shared_ptr<I::IFlags> CreateFlags() override { return shipped.CreateFlags(); }
  std::shared_ptr<I::ILanguage> CreateLanguage() override { return shipped.CreateLanguage(); }
  std::shared_ptr<I::IPayments> CreatePayments() override { return shipped.CreatePayments(); }
  std::shared_ptr<I::IPlatform> CreatePlatform() override { return shipped.CreatePlatform(); }
  std::shared_ptr<I::IPlayer> CreatePlayer() override { return std::make_shared<SignedInPlayer>(); }
  std::shared_ptr<I::IPrefs> CreatePrefs() override { return shipped.CreatePrefs(); }
  std::shared_ptr<I::IRemote> CreateRemote() override { return shipped.CreateRemote(); }
  // Hands out the object it was given instead of making a new one, so the test still holds the
  // counter that the SDK increments.
  std::shared_ptr<I::ISocials> CreateSocials() override { return socials; }
  std::shared_ptr<I::ITime> CreateTime() override { return shipped.CreateTime(); }

 private:
  V::FactoryModules::BootstrapFactory& shipped;
  std::shared_ptr<I::ISocials> socials;
};

// Only a rating request leaves a trace. The other calls do nothing, and the callbacks passed to
// them are never run.
class CountingSocials final : public I::ISocials {
 public:
  void ShareThisGame() override {}
  void SuggestGames() override {}
  void RequestGameRating() override { ++ratingRequests; }
  void GetScore(const std::string&, std::function<void(int)>) override {}
  void SetScore(const std::string&, int) override {}
  void InvokeLeaderboard(const std::string&) override {}
  void GetScoreTable(const std::string&, int, bool, int, std::function<void(std::shared_ptr<I::IScoreTable>)>,
                     std::function<void()>) override {}

  int ratingRequests = 0;
};

// The SDK on the shipped Android profile, with a signed-in player and the counting social module.
void StartSignedIn(const std::shared_ptr<I::ISocials>& socials) {
  namespace M = V::CoreModules;
  M::RegisterCoreModuleTypes();
  const auto bootstrapSettings = M::BootstrapSettings::Load();
  const auto mapping = bootstrapSettings->GetPlatformMapping(I::PlatformType::Android_Generic);
  // The ads provider named in the settings goes into the mapping before the factory is built from
  // that mapping.
  mapping->OverrideAds(M::ConvertByName<I::AdsProvider>(bootstrapSettings->AndroidAdsProvider()));
  V::FactoryModules::BootstrapFactory shipped(*mapping, bootstrapSettings->RuntimeAssets(),
                                              M::RuntimeSettings::Load());
  SignedInFactory factory(shipped, socials);
  // The factory is a local, so Initialize has to finish creating the modules before this function
  // returns.
  VorlenSDK::Initialize(&factory, mapping.get());
}

class GameRatingRequestHandlerTest : public ::testing::Test {
 protected:
  // The scene JSON names the handler by its type, so the types are registered before the first
  // scene is loaded.
  GameRatingRequestHandlerTest() { arena::RegisterSceneTypes(); }

  // One start of the game with the handler in its scene.
  void Start(bool signedIn) {
    // The world ends with this function, as when the game is closed. The next start opens the same
    // store path and so finds the values saved here.
    engine::World world{{.assetsDir = project.path(), .store = engine::SqliteKeyValueStore::Open(store)}};
    // Stays empty for a signed-in start. Declared after the world, it is destroyed first, while
    // the world still exists.
    std::optional<arena::SdkStartup> shippedSdk;
    if (signedIn) {
      StartSignedIn(socials);
    } else {
      shippedSdk.emplace();
    }
    // The scene is activated only after the SDK is set up, so the handler finds the player and the
    // saved values in its first frame.
    world.AdoptAndActivate(world.activeScene(),
                           engine::SceneLoader::Load(nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "Rating",
                               "components": [{"id": 2, "type": "GameRatingRequestHandler"}]}]})"),
                                                     "test scene"));
    world.Step(1.0 / 60.0);
    // Read while the world and the SDK are still there. HasKey comes first so that a missing value
    // shows as -1 and is not mistaken for the default passed to GetInt.
    firstLaunch = VorlenSDK::Prefs()->HasKey("IsFirstLaunch") ? VorlenSDK::Prefs()->GetInt("IsFirstLaunch", 1) : -1;
    hasRated = VorlenSDK::Prefs()->HasKey("HasRatedGame") ? VorlenSDK::Prefs()->GetInt("HasRatedGame", 0) : -1;
  }

  test_support::ConsoleLines console;
  gametest::TestProject project;
  // Built from the project's path, so it must be declared after the project, since members are
  // initialized in order of declaration.
  std::filesystem::path store = project.path() / "prefs.sqlite3";
  // One object serves every start within a test, so its count is a running total and not a count
  // per start.
  std::shared_ptr<CountingSocials> socials = std::make_shared<CountingSocials>();
  // The saved values after the last start; -1 when absent.
  int firstLaunch = -1;
  int hasRated = -1;
};

TEST_F(GameRatingRequestHandlerTest, SecondSignedInStartAsksOnceAndLaterStartsNever) {
  struct Expected {
    int firstLaunch;
    int hasRated;
    int ratingRequests;
  };
  // The first start stores 0 as IsFirstLaunch and asks nothing. The second finds that value, asks
  // and stores HasRatedGame as 1. The third finds the game marked as rated, so the total stays at
  // 1.
  const Expected starts[] = {{0, -1, 0}, {0, 1, 1}, {0, 1, 1}};
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    SCOPED_TRACE(i + 1);
    Start(true);
    EXPECT_EQ(firstLaunch, starts[i].firstLaunch);
    EXPECT_EQ(hasRated, starts[i].hasRated);
    EXPECT_EQ(socials->ratingRequests, starts[i].ratingRequests);
  }
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

TEST_F(GameRatingRequestHandlerTest, StartsWithoutSignInChangeNothing) {
  Start(false);
  Start(false);
  EXPECT_EQ(firstLaunch, -1);
  EXPECT_EQ(hasRated, -1);
  // This is the third start but the first signed-in one, so it only stores the first launch. Had
  // the two before it counted, it would have asked for a rating.
  Start(true);
  EXPECT_EQ(firstLaunch, 0);
  EXPECT_EQ(socials->ratingRequests, 0);
}

}  // namespace
