// The hosted prefs on a real engine world with a stepped real-time clock, the SDK's aggregator
// and dispatcher; the test plays the host: its save cache, its server and the page's answers
// through the bridge.

#include "Runtime/Modules/Common/Prefs/PrefsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ads/HostPage.h"
#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Common/Prefs/SignatureExtensions.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventDispatcher/EventDispatcher.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/World.h"
#include "support/ConsoleLines.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CommonModules::PrefsContainerWrapper;
using brenwick5::VorlenGames::CommonModules::PrefsWrapper;
using brenwick5::VorlenGames::CommonModules::SignatureExtensions;
using sdk_modules_test::HostPage;
using sdk_modules_test::LogRecords;
using Lines = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;
// Seconds between the end of one write and the next attempt. The steps below are chosen just under
// or just over this value.
constexpr float kCooldown = 5.0f;

// The host's side: its save cache by tag, and how often it was told to write to its server.
struct Host {
  std::map<std::string, std::string> cache;
  int cacheWrites = 0;
  int serverWrites = 0;
};

// Stands in for the host's save cache with a map, so a test can seed a container's text before it
// is loaded and read back what was written. It holds the host by reference, so the host must
// outlive it.
class CacheContainer final : public PrefsContainerWrapper {
 public:
  CacheContainer(std::shared_ptr<C::IEventAggregator> aggregator, std::string name, Host& host)
      : PrefsContainerWrapper(std::move(aggregator), std::move(name)), host(host) {}

 protected:
  std::string ResolveCacheSavesExtern(const std::string& containerTag) override {
    const auto found = host.cache.find(containerTag);
    // An unknown tag reads as empty text, the same as a container that was never saved.
    return found == host.cache.end() ? "" : found->second;
  }
  void WriteCacheSavesExtern(const std::string& containerTag, const std::string& jsonValue) override {
    host.cache[containerTag] = jsonValue;
    ++host.cacheWrites;
  }

 private:
  Host& host;
};

// Prefs whose server write does nothing but count. No answer follows by itself, so a test decides
// when the write succeeds, fails or stays unanswered.
class PagePrefs final : public PrefsWrapper {
 public:
  PagePrefs(std::shared_ptr<C::IEventAggregator> aggregator, std::shared_ptr<C::IEventDispatcher> dispatcher,
            Host& host)
      : PrefsWrapper(aggregator, std::move(dispatcher)), aggregator(std::move(aggregator)), host(host) {
    // Called from this constructor's body because virtual calls reach the overrides below only
    // once the base class is built. By now the aggregator and host that CreateContainer uses are
    // set as well.
    Construct();
  }

 protected:
  float WriteCooldownSeconds() const override { return kCooldown; }
  void ResolvePrefsExtern() override {}
  void WritePrefsExtern() override { ++host.serverWrites; }
  std::string ResolveContainerExtern(const std::string&) override { return ""; }
  std::unique_ptr<PrefsContainerWrapper> CreateContainer(const std::string& containerTag) override {
    // The container gets the aggregator kept by this class, since the constructor's parameter has
    // been moved from.
    return std::make_unique<CacheContainer>(aggregator, containerTag, host);
  }

 private:
  std::shared_ptr<C::IEventAggregator> aggregator;
  Host& host;
};

// The expected log lines, compared as whole texts. Their prefix equals the name of the class
// above, so the two should change together.
const std::string kWriting = "PagePrefs: Writing prefs to the server.";
const std::string kWritten = "PagePrefs: Prefs written successfully.";
const std::string kCooldownDone = "PagePrefs: Write cooldown is done.";
const std::string kFailed = "PagePrefs: Prefs write failed; it is tried again after the cooldown.";
const std::string kNoAnswer = "PagePrefs: Prefs write got no answer; it is tried again after the cooldown.";

class PrefsWrapperTest : public testing::Test {
 protected:
  // The editor flag is set in the constructor so that it already holds when SetUp creates the
  // prefs.
  explicit PrefsWrapperTest(bool inEditor = false) { world.application().SetIsEditor(inEditor); }

  void Step(double seconds = kFrame) { world.Step(seconds); }
  // The lines logged since the last call.
  Lines TakeLines() {
    Lines lines = log.Lines();
    // Emptying the records makes each check cover only what was logged since the one before.
    // Anything needed from a record must be read before this call.
    log.records.clear();
    return lines;
  }
  // Delivers the host's answer through the page bridge. The tests step one more frame before they
  // expect its log line.
  void Answer(const std::string& value) { page.Call("OnWriteSaves", value); }
  // One request, then the frame on which its server write starts.
  void RequestAndStartWrite(int value) {
    prefs->SetInt("recordKill", value, true);
    Step();
  }

  // Members are destroyed in reverse order, so the prefs go first and the host, dispatcher,
  // aggregator and world they work with are still alive at that point.
  engine::World world{{}};
  std::shared_ptr<M::EventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<M::EventDispatcher> dispatcher = std::make_shared<M::EventDispatcher>();
  LogRecords log{aggregator};
  HostPage page{aggregator};
  Host host;
  std::unique_ptr<PagePrefs> prefs;

  void SetUp() override { prefs = std::make_unique<PagePrefs>(aggregator, dispatcher, host); }
};

TEST_F(PrefsWrapperTest, WritesOfOneFrameMakeOneServerWriteAndLaterOnesWaitForTheCooldown) {
  // Five changes reach the cache at once, one write each, but only mark a single server write that
  // starts on the next frame.
  for (int value = 1; value <= 5; ++value) EXPECT_TRUE(prefs->SetInt("recordKill", value, true));
  EXPECT_EQ(host.cacheWrites, 5);
  EXPECT_EQ(host.cache["json-data"], R"({"recordKill":5})");
  EXPECT_EQ(host.serverWrites, 0);

  Step();
  EXPECT_EQ(host.serverWrites, 1);
  EXPECT_EQ(TakeLines(), Lines{kWriting});

  // While the write waits for the host, a change goes to the cache at once and is served by it.
  prefs->SetBool("sound", true, true);
  EXPECT_EQ(host.cache["json-data"], R"({"recordKill":5,"sound":true})");
  Step(1.0);
  Answer("Success");
  Step();
  EXPECT_EQ(TakeLines(), Lines{kWritten});

  // A request during the cooldown waits for its end, then starts on the next frame.
  prefs->SetInt("recordKill", 6, true);
  // The cooldown counts from the frame that handled the answer: 4.9 seconds is still inside it,
  // and the further 0.2 brings it to 5.1.
  Step(kCooldown - 0.1);
  EXPECT_TRUE(TakeLines().empty());
  Step(0.2);
  EXPECT_EQ(TakeLines(), Lines{kCooldownDone});
  EXPECT_EQ(host.serverWrites, 1);
  // The frame that ends the cooldown only logs it. The waiting write starts one frame later, so
  // the count is still 1 before this step.
  Step();
  EXPECT_EQ(host.serverWrites, 2);
  EXPECT_EQ(TakeLines(), Lines{kWriting});
}

TEST_F(PrefsWrapperTest, ChangesServedByAWriteStartNoFurtherWrite) {
  RequestAndStartWrite(1);
  // This change comes while the write is running and is already in the cache, so the success
  // answer covers it too. The ten idle frames after the cooldown prove that no second write
  // follows.
  prefs->SetInt("recordKill", 2, true);
  Answer("Success");
  Step();
  Step(kCooldown + 0.1);
  for (int frame = 0; frame < 10; ++frame) Step();
  EXPECT_EQ(host.serverWrites, 1);
  EXPECT_EQ(TakeLines(), (Lines{kWriting, kWritten, kCooldownDone}));
}

// The return value tells whether a write was requested, not whether the value was stored. The
// unimportant sound value stays in memory and reaches the cache with the next important change, as
// the last expectation shows.
TEST_F(PrefsWrapperTest, ASetThatChangesNothingOrIsNotImportantAsksForNoWrite) {
  EXPECT_FALSE(prefs->SetInt("recordKill", 3, false));
  EXPECT_FALSE(prefs->SetBool("sound", false, false));
  Step();
  EXPECT_EQ(host.cacheWrites, 0);
  EXPECT_EQ(host.serverWrites, 0);
  EXPECT_TRUE(prefs->SetInt("recordKill", 4, true));
  // Setting 4 over 4 changes nothing, so even an important set returns false and the cache count
  // stays at 1.
  EXPECT_FALSE(prefs->SetInt("recordKill", 4, true));
  EXPECT_EQ(host.cacheWrites, 1);
  EXPECT_EQ(host.cache["json-data"], R"({"recordKill":4,"sound":false})");
}

// An answer that arrives with no write running must be dropped. If it were remembered, the next
// write would end at once, and the five frames would log more than its start.
TEST_F(PrefsWrapperTest, ASuccessAnswerWhileNoWriteRunsDoesNotEndTheNextWrite) {
  Answer("Success");
  RequestAndStartWrite(1);
  for (int frame = 0; frame < 5; ++frame) Step();
  EXPECT_EQ(TakeLines(), Lines{kWriting});
  Answer("Success");
  Step();
  EXPECT_EQ(TakeLines(), Lines{kWritten});
}

TEST_F(PrefsWrapperTest, AFailedWriteKeepsTheRequestAndIsTriedAgainAfterTheCooldown) {
  RequestAndStartWrite(1);
  Answer("Error");
  Step();
  // The size is asserted first because the next line indexes the second record. The event type is
  // read before TakeLines clears the records.
  ASSERT_EQ(log.records.size(), 2u);
  EXPECT_EQ(log.records[1].eventType, C::EventType::Warning);
  EXPECT_EQ(TakeLines(), (Lines{kWriting, kFailed}));
  // No new set is made here: the failed write's own request survives the cooldown and starts the
  // second write.
  Step(kCooldown + 0.1);
  Step();
  EXPECT_EQ(host.serverWrites, 2);
  EXPECT_EQ(TakeLines(), (Lines{kCooldownDone, kWriting}));
  Answer("Success");
  Step();
  EXPECT_EQ(TakeLines(), Lines{kWritten});
}

TEST_F(PrefsWrapperTest, AWriteWithoutAnswerEndsAfterItsTimeLimitAndIsTriedAgain) {
  RequestAndStartWrite(1);
  // One second short of the limit nothing has happened yet. The next 1.1 seconds pass it by 0.1,
  // and the write ends as unanswered.
  Step(PrefsWrapper::writeAnswerSeconds - 1.0);
  EXPECT_EQ(TakeLines(), Lines{kWriting});
  Step(1.1);
  EXPECT_EQ(TakeLines(), Lines{kNoAnswer});
  Step(kCooldown + 0.1);
  Step();
  EXPECT_EQ(host.serverWrites, 2);
  EXPECT_EQ(TakeLines(), (Lines{kCooldownDone, kWriting}));
}

TEST_F(PrefsWrapperTest, ContainersLoadTheirCachedTextOnceAndAreKeptByName) {
  host.cache["json-data"] = R"({"recordKill":12})";
  host.cache["other"] = "{broken";
  EXPECT_EQ(prefs->GetInt("recordKill", 0), 12);
  EXPECT_EQ(&(*prefs)["json-data"], &(*prefs)["json-data"]);
  {
    // Broken cached text costs one console line and leaves an empty container, without an
    // exception for the caller.
    const test_support::ConsoleLines console;
    EXPECT_FALSE((*prefs)["other"].HasKey("x"));
    EXPECT_EQ(console.lines.size(), 1u);
  }

  // The container was loaded above, so a later change in the host's cache is not seen and 12 is
  // still returned.
  host.cache["json-data"] = R"({"recordKill":99})";
  EXPECT_EQ(prefs->GetInt("recordKill", 0), 12);
  (*prefs)["other"].SetString("name", "abc", true);
  // Texts are stored as Base64, so "abc" is written as "YWJj". Only the changed container is
  // written, which leaves the 99 put under the other tag in place.
  EXPECT_EQ(host.cache["other"], R"({"name":"YWJj"})");
  EXPECT_EQ(host.cache["json-data"], R"({"recordKill":99})");
}

// A stored text first passes through Base64 and then JSON. "not json" survives the first step and
// fails the second, so the error is logged and the fallback 7 returned.
TEST_F(PrefsWrapperTest, GetObjectLogsJsonThatDoesNotDecodeButNotBase64ThatDoesNot) {
  prefs->SetString("text", "not json", false);
  EXPECT_EQ(prefs->GetObject<int>("text", 7), 7);
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].eventType, C::EventType::Error);
  EXPECT_EQ(log.records[0].sourceName, "CacheContainer");
  const std::string& line = log.records[0].message;
  EXPECT_EQ(line.rfind("GetObject error on deserialization: ", 0), 0u) << line;
  EXPECT_TRUE(line.ends_with(", received json value: not json.")) << line;

  // An int is stored without Base64. Read back as text, "12" is not a valid group of four, and
  // that format error reaches the caller instead of the fallback.
  prefs->SetInt("number", 12, false);
  EXPECT_THROW(prefs->GetObject<int>("number", 0), brenwick5::VorlenGames::Support::FormatException);
  EXPECT_EQ(prefs->GetObject<int>("absent", 3), 3);
}

TEST(SignatureExtensionsTest, WritesTwoDigitsPerFieldAndThreeForMilliseconds) {
  using namespace std::chrono;
  // One-digit fields show the padding: March becomes 03 and 42 milliseconds become 042. The year
  // keeps its last two digits.
  const auto moment = local_days{2024y / March / 5} + hours(14) + minutes(7) + seconds(9) + milliseconds(42);
  EXPECT_EQ(SignatureExtensions::ToSignature(moment), "24:03:05:14:07:09:042");
}

class PrefsWrapperInEditorTest : public PrefsWrapperTest {
 protected:
  PrefsWrapperInEditorTest() : PrefsWrapperTest(true) {}
};

// In the editor the engine's key-value store takes the place of the host's cache, and a write
// succeeds on the next frame without an answer. Both host counters staying at 0 shows that the
// overridden host calls were bypassed.
TEST_F(PrefsWrapperInEditorTest, TheKeyValueStoreIsTheCacheAndEveryWriteSucceedsWithoutAHost) {
  world.store().SetString("json-data", R"({"sound":true})");
  EXPECT_TRUE(prefs->GetBool("sound", false));
  prefs->SetInt("recordKill", 3, true);
  EXPECT_EQ(world.store().GetString("json-data"), R"({"sound":true,"recordKill":3})");
  Step();
  EXPECT_EQ(TakeLines(), Lines{kWriting});
  Step();
  EXPECT_EQ(TakeLines(), Lines{kWritten});
  Step(kCooldown + 0.1);
  EXPECT_EQ(TakeLines(), Lines{kCooldownDone});
  EXPECT_EQ(host.cacheWrites, 0);
  EXPECT_EQ(host.serverWrites, 0);
}

}  // namespace
