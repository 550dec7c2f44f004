/*
 * Tests which links OpenURL passes on, and that settings given at construction can be read back.
 * The fixture replaces the launcher with one that records the link and returns a chosen answer, so
 * no browser is started. A link that is accepted reaches the launcher unchanged and logs nothing;
 * a refused one never reaches it and logs one warning.
 */
#include "engine/app/ApplicationState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/console/Debug.h"

namespace engine {
namespace {

using namespace std::string_literals;

// The link is a std::string rather than a C string so that it can hold a NUL character.
struct UrlCase {
  std::string url;
  bool opened;
};

const UrlCase kUrls[] = {
    {"https://example.com", true},
    {"http://example.com/path?a=1&b=2#top", true},
    {"HTTPS://EXAMPLE.COM", true},
    {"hTtP://example.com", true},
    // Shell syntax means nothing here: the text reaches the opener as one argument, unchanged.
    {"https://example.com/$(rm -rf ~);`id`|cat", true},
    {"https://пример.рф/путь", true},
    {"", false},
    {"http://", false},
    {"https:/example.com", false},
    {"example.com", false},
    {"ftp://example.com", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {" https://example.com", false},
    {"-https://example.com", false},
    {"https://example.com\nerror: fake line", false},
    {"https://example.com\r", false},
    {"https://exa\0mple.com"s, false},
    {"https://example.com\x7f", false},
};

class OpenUrlTest : public testing::Test {
 protected:
  OpenUrlTest() {
    application_.SetUrlLauncher([this](const std::string& url) {
      launched_.push_back(url);
      return launcherAccepts_;
    });
    previous_ = Debug::SetListener([this](LogType type, std::string_view text) {
      if (type == LogType::Warning) warnings_.emplace_back(text);
    });
  }
  // The listener captures this fixture, so it must not stay installed after it.
  ~OpenUrlTest() override { Debug::SetListener(previous_); }

  ApplicationState application_;
  bool launcherAccepts_ = true;
  std::vector<std::string> launched_;
  std::vector<std::string> warnings_;
  Debug::Listener previous_;
};

TEST_F(OpenUrlTest, OpensOnlyWebLinks) {
  for (const UrlCase& c : kUrls) {
    // PrintToString quotes the link and escapes control characters, which keeps the trace
    // readable.
    SCOPED_TRACE(testing::PrintToString(c.url));
    launched_.clear();
    warnings_.clear();

    EXPECT_EQ(application_.OpenURL(c.url), c.opened);

    EXPECT_EQ(launched_, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    // Stops the test on a wrong count, because warnings_[0] is read just below.
    ASSERT_EQ(warnings_.size(), c.opened ? 0u : 1u);
    if (!c.opened) {
      // The refused text is shown, but cannot start a line of its own.
      EXPECT_EQ(warnings_[0].find_first_of("\n\r"s + '\0'), std::string::npos) << warnings_[0];
    }
  }
}

// The link itself is valid, so false can come from the launcher alone, and one recorded launch
// shows that it is not tried again.
TEST_F(OpenUrlTest, ReportsALauncherThatFails) {
  launcherAccepts_ = false;
  EXPECT_FALSE(application_.OpenURL("https://example.com"));
  EXPECT_EQ(launched_.size(), 1u);
}

TEST(ApplicationStateTest, SettingsReachTheState) {
  // isEditor is not set and is expected to be false; the platform is LinuxPlayer even with the
  // mobile flag on.
  ApplicationState application({.isMobilePlatform = true,
                                .dataPath = "/data",
                                .streamingAssetsPath = "/data/StreamingAssets",
                                .persistentDataPath = "/home/u/.local/share/arena"});
  EXPECT_TRUE(application.isMobilePlatform());
  EXPECT_FALSE(application.isEditor());
  EXPECT_EQ(application.platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(application.streamingAssetsPath(), "/data/StreamingAssets");
  EXPECT_EQ(application.persistentDataPath(), "/home/u/.local/share/arena");
}

}  // namespace
}  // namespace engine
