// The social buttons on this configuration: the stub platform reports no platform, so the share
// button hides and does nothing; more games and the leaderboard reach the social module.
#include "_Scripts/SocialFunctions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "Runtime/Interfaces/Platform/PlatformType.h"
#include "Runtime/Master/VorlenSDK.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace {

using brenwick5::VorlenGames::VorlenSDK;
using brenwick5::VorlenGames::Interfaces::PlatformType;
using game::SocialFunctions;

// The scene for both tests: a share button and the component that refers to it. The fixture loads
// it, runs one frame so that the component can start, and keeps each opened address in a list
// instead of launching it. The tests then press the buttons by calling the methods and read that
// list and the console.
constexpr const char* kButtons = R"({"objects": [
    {"id": 1, "name": "Share"},
    {"id": 2, "name": "Social", "components": [{"id": 3, "type": "SocialFunctions",
        "fields": {"buttonShare": {"ref": 1}, "channelUrl": "https://example.com/channel"}}]}]})";

class SocialFunctionsTest : public gametest::GameSceneTest {
 protected:
  SocialFunctionsTest() {
    // Set before the scene loads, so that an address opened during startup would be noted too.
    world.application().SetUrlLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    objects = Load(kButtons);
    Frame();
  }
  SocialFunctions& Social() { return *objects["Social"]->GetComponent<SocialFunctions>(); }
  std::size_t Lines(const std::string& text) {
    std::size_t count = 0;
    // Counts lines that contain the text, each once, however often the text occurs in it.
    for (const auto& line : console.lines) count += line.text.find(text) != std::string::npos ? 1 : 0;
    return count;
  }

  std::vector<std::string> opened;
  std::map<std::string, engine::Ref<engine::GameObject>> objects;
};

TEST_F(SocialFunctionsTest, WithoutAPlatformTheShareButtonHidesAndDoesNothing) {
  // The rest of the test holds only without a platform, so it stops here on any other.
  ASSERT_EQ(VorlenSDK::Platform()->Current(), PlatformType::Unknown);
  EXPECT_FALSE(objects["Share"]->activeSelf());
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  const std::size_t before = console.lines.size();
  Social().CheckPlatform();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(console.lines.size(), before);
}

TEST_F(SocialFunctionsTest, ButtonsReachTheSocialModuleAndLinksTheEngine) {
  // Drops what startup logged, so that the three calls below account for every line.
  console.lines.clear();
  Social().MoreGames();
  Social().Leaderboard();
  Social().Share();
  EXPECT_EQ(console.lines.size(), 3u) << "one line of the social module each";
  for (const char* call : {"SuggestGames called.", "InvokeLeaderboard called.", "ShareThisGame called."}) {
    EXPECT_EQ(Lines(call), 1u) << call;
  }
  Social().OpenURL("https://example.com/more");
  // The list holds this one address, so the three buttons before it opened no link.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/more"});
  EXPECT_TRUE(console.Of(engine::LogType::Error).empty());
}

}  // namespace
