#include "Runtime/Modules/Decoy/Socials/DecoySocials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/SocialsPlatformEvent.h"
#include "Runtime/Modules/Engine/Prefs/EnginePrefs.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryKeyValueStore.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::DecoyModules::DecoySocials;
using brenwick5::VorlenGames::EngineModules::EnginePrefs;
using sdk_modules_test::LogRecords;

// The object registers its own address with the aggregator, so it must unsubscribe before it dies.
// Holding a shared pointer keeps the aggregator alive until the destructor has done that.
class SocialResults final : public C::ISubscriber<M::SocialsPlatformEvent> {
 public:
  explicit SocialResults(std::shared_ptr<C::IEventAggregator> aggregator) : aggregator(std::move(aggregator)) {
    // The parameter has the same name as the member and has already been moved from, so this-> is
    // needed to reach the pointer that is still set.
    this->aggregator->Subscribe<M::SocialsPlatformEvent>(this);
  }
  ~SocialResults() override { aggregator->Unsubscribe<M::SocialsPlatformEvent>(this); }
  void OnEvent(M::SocialsPlatformEvent result) override { results.push_back(std::move(result)); }

  std::vector<M::SocialsPlatformEvent> results;

 private:
  std::shared_ptr<C::IEventAggregator> aggregator;
};

class DecoySocialsTest : public testing::Test {
 protected:
  // Declaration order matters here: the store and aggregator exist before anything built on them,
  // and both listeners are subscribed before the module under test is created. Destruction runs
  // the other way, so the module goes first.
  engine::World world{{}};
  engine::MemoryKeyValueStore store;
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  LogRecords log{aggregator};
  SocialResults socialResults{aggregator};
  DecoySocials socials{aggregator, std::make_shared<EnginePrefs>(store)};
  std::vector<std::string> answers;
};

TEST_F(DecoySocialsTest, AScoreIsKeptInTheDefaultContainerAndWrittenAtOnce) {
  socials.SetScore("killscore", 12);
  // The store is read directly with no save call in between, so the score must have been written
  // during SetScore. The second write turns 12 into 13 under the same key and adds no second
  // entry.
  EXPECT_EQ(store.GetString("json-data"), R"({"killscore":12})");
  socials.SetScore("killscore", 13);
  EXPECT_EQ(store.GetString("json-data"), R"({"killscore":13})");
  EXPECT_TRUE(log.records.empty());
}

TEST_F(DecoySocialsTest, RequestsOnlyLog) {
  socials.ShareThisGame();
  socials.SuggestGames();
  socials.RequestGameRating();
  socials.InvokeLeaderboard("killscore");
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"DecoySocials: ShareThisGame called.", "DecoySocials: SuggestGames called.",
                                      "DecoySocials: RequestGameRating called.",
                                      "DecoySocials: InvokeLeaderboard called."}));
  EXPECT_TRUE(socialResults.results.empty());
  // A missing key, and not merely an empty value, shows that even InvokeLeaderboard with a score
  // name leaves the preferences untouched.
  EXPECT_FALSE(store.HasKey("json-data"));
}

TEST_F(DecoySocialsTest, ScoreQueriesAreNeverAnswered) {
  socials.GetScore("killscore", [this](int value) { answers.push_back("score " + std::to_string(value)); });
  // Both the table and the error callback are supplied, so either one running would leave a word
  // in answers.
  socials.GetScoreTable(
      "killscore", 5, true, 2, [this](std::shared_ptr<I::IScoreTable>) { answers.push_back("table"); },
      [this] { answers.push_back("error"); });
  EXPECT_TRUE(answers.empty());
  // Only the table request logs; GetScore leaves no line.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"DecoySocials: GetScoreTable called."});

  // What the stub reports goes to a record that no module receives.
  ASSERT_EQ(socialResults.results.size(), 2u);
  // The results arrive in call order, GetScore first and GetScoreTable second. The size check
  // above has to be fatal because these lines index the vector.
  EXPECT_EQ(socialResults.results[0].eventSource, C::EventSource::ScoreValue);
  EXPECT_EQ(socialResults.results[1].eventSource, C::EventSource::ScoreTable);
  for (const auto& result : socialResults.results) {
    // The event reports success although it carries no data: the score is zero and the table is
    // null. A subscriber must therefore check the table pointer and not rely on the event type.
    EXPECT_EQ(result.eventType, C::EventType::Success);
    EXPECT_EQ(result.scoreValue, 0);
    EXPECT_EQ(result.eventValue, "");
    EXPECT_EQ(result.scoreTable, nullptr);
  }
}

}  // namespace
