// The first scene: the frame rate, the ad network's start and the way to the menu, with the ads
// cached once the network reports, and without them when it fails or stays silent too long.
#include "_Scripts/MobileAdsInit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "MenuTestScene.h"
#include "engine/core/Application.h"
#include "engine/services/AdNetworkSettings.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BrokenAds : public gametest::FakeAds {
 public:
  void Initialize(const std::string& /*appKey*/, std::uint8_t /*types*/) override {
    throw std::runtime_error("no network module");
  }
};

class MobileAdsInitTest : public gametest::MenuSceneTest {
 protected:
  // The network must go before its world, and the boot component may still reach the provider.
  ~MobileAdsInitTest() override { EndSession(); }
  void EndSession() {
    engine::Services::SetAdvertising(&ads);
    network.reset();
    session.reset();
  }

  void UseNetwork(engine::AdNetworkSettings settings) {
    network = std::make_unique<engine::SimulatedAdNetwork>(world(), settings);
    engine::Services::SetAdvertising(network.get());
  }
  // The console from the boot on, past the SDK's start-up lines.
  void Boot(const std::string& fields = "{}") {
    console.lines.clear();
    Load(R"({"objects": [{"id": 1, "name": "Boot", "components": [{"id": 2, "type": "MobileAdsInit", "fields": )" +
         fields + "}]}]}");
    Frame();
  }
  bool InMenu() { return world().activeScene().name() == "Menu"; }

  std::unique_ptr<engine::SimulatedAdNetwork> network;
  BrokenAds brokenAds;
};

TEST_F(MobileAdsInitTest, ReportedInitializationCachesBothAdsAndLoadsTheMenu) {
  UseNetwork({.initDelaySeconds = 1.0f, .loadDelaySeconds = 0.5f});
  Boot();
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  Run(0.75);
  EXPECT_FALSE(InMenu());
  Run(0.5);
  EXPECT_TRUE(InMenu());
  Run(1.0);
  EXPECT_TRUE(network->IsLoaded(engine::AdType::Interstitial));
  EXPECT_TRUE(network->IsLoaded(engine::AdType::RewardedVideo));
  EXPECT_EQ(network->events().initialized.handlerCount(), 0u);
  EXPECT_TRUE(console.Of(engine::LogType::Warning).empty());
}

TEST_F(MobileAdsInitTest, SilentNetworkGivesWayToTheMenuAfterTheTimeLimit) {
  struct Case {
    std::string fields;
    double limit;
  };
  for (const Case& c : {Case{"{}", 10.0}, Case{R"({"initializationTimeoutSeconds": 3})", 3.0}}) {
    SCOPED_TRACE(c.fields);
    EndSession();
    Restart();
    UseNetwork({.reportsInitialization = false});
    Boot(c.fields);
    Run(c.limit - 0.5);
    EXPECT_FALSE(InMenu());
    Run(1.0);
    EXPECT_TRUE(InMenu());
    EXPECT_THAT(console.Of(engine::LogType::Warning),
                ElementsAre(HasSubstr("did not report its initialisation within " + std::to_string(int(c.limit)) + " s")));
    Run(c.limit);
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(console.Of(engine::LogType::Warning).size(), 1u);
  }
}

TEST_F(MobileAdsInitTest, FailedStartGoesToTheMenuAtOnce) {
  engine::Services::SetAdvertising(&brokenAds);
  Boot();
  Frame();
  EXPECT_TRUE(InMenu());
  EXPECT_THAT(console.Of(engine::LogType::Warning), ElementsAre(HasSubstr("no network module")));
  EXPECT_EQ(brokenAds.events().initialized.handlerCount(), 0u);
}

}  // namespace
