/*
 * Drives the socials wrapper with its platform steps replaced by a recorder, and plays the
 * platform's part by publishing answer events on the shared aggregator. A request passes through
 * the wrapper to a recorded step, and its callbacks wait until an event of the matching kind
 * arrives. The tests read the results straight after publishing, so they rely on events being
 * delivered before Publish returns. They pin down which callbacks an answer uses up, in what order
 * they run, and what happens in the editor.
 */
#include "Runtime/Modules/Common/Socials/SocialsWrapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/TestSupport/LogRecords.h"
#include "Common/TestSupport/RecordingPrefs.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "engine/core/World.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace I = brenwick5::VorlenGames::Interfaces;
namespace M = brenwick5::VorlenGames::CoreModules;
using brenwick5::VorlenGames::CommonModules::SocialsWrapper;
using sdk_modules_test::LogRecords;
using sdk_modules_test::RecordingPrefs;

// Records which platform steps ran, in order.
class RecordingSocials final : public SocialsWrapper {
 public:
  using SocialsWrapper::SocialsWrapper;

  // One text per step, with the arguments joined by blanks, so a single comparison covers the
  // calls, their order and what was passed.
  std::vector<std::string> steps;

 protected:
  void ShareThisGameExtern() override { steps.push_back("share"); }
  void SuggestGamesExtern() override { steps.push_back("suggest"); }
  void RequestGameRatingExtern() override { steps.push_back("rating"); }
  void GetScoreExtern(const std::string& scoreTag) override { steps.push_back("score " + scoreTag); }
  void SetScoreExtern(const std::string& scoreTag, int scoreValue) override {
    steps.push_back("set " + scoreTag + " " + std::to_string(scoreValue));
  }
  void InvokeLeaderboardExtern(const std::string& scoreTag) override { steps.push_back("leaderboard " + scoreTag); }
  void GetScoreTableExtern(const std::string& scoreTag, int leadingPlayers, bool includePlayer,
                           int playersAround) override {
    steps.push_back("table " + scoreTag + " " + std::to_string(leadingPlayers) + " " +
                    (includePlayer ? "with" : "without") + " " + std::to_string(playersAround));
  }
};

class SocialsWrapperTest : public testing::Test {
 protected:
  // Stands in for the platform: the wrapper hears of a result only through events like this one.
  void AnswerTable(C::EventType type, std::string text) {
    aggregator->Publish(M::ScoreTablePlatformEvent(type, std::move(text)));
  }
  void AnswerScore(C::EventType type, std::string tag, int value) {
    aggregator->Publish(M::ScorePlatformEvent(type, std::move(tag), value));
  }
  // A table request whose callbacks note "<name> rows <count>" and "<name> error".
  void RequestTable(const std::string& name) {
    // The callbacks capture the fixture and add to its lists, so the order in which they ran can
    // be read from answers.
    socials.GetScoreTable(
        "killscore", 5, true, 2,
        [this, name](std::shared_ptr<I::IScoreTable> table) {
          answers.push_back(name + " rows " + std::to_string(table->Count()));
          // Kept so that a test can compare the pointers and tell a shared table from equal
          // copies.
          tables.push_back(table);
        },
        [this, name] { answers.push_back(name + " error"); });
  }

  // Order matters here: members are built from top to bottom, and log and socials take the
  // aggregator and prefs declared above them. Destruction runs the other way, so both are gone
  // before the fixture lets go of those.
  engine::World world{{}};
  std::shared_ptr<C::IEventAggregator> aggregator = std::make_shared<M::EventAggregator>();
  std::shared_ptr<RecordingPrefs> prefs = std::make_shared<RecordingPrefs>();
  LogRecords log{aggregator};
  RecordingSocials socials{aggregator, prefs};
  std::vector<std::string> answers;
  std::vector<std::shared_ptr<I::IScoreTable>> tables;
};

TEST_F(SocialsWrapperTest, RequestsLogAndGoToThePlatform) {
  socials.ShareThisGame();
  socials.SuggestGames();
  socials.RequestGameRating();
  socials.InvokeLeaderboard("killscore");
  socials.GetScore("killscore", [](int) {});
  socials.SetScore("killscore", 12);
  RequestTable("a");
  // Seven requests but five lines, since GetScore and SetScore log nothing. The prefix is the name
  // of the derived class, not of SocialsWrapper.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "RecordingSocials: ShareThisGame called.", "RecordingSocials: SuggestGames called.",
                             "RecordingSocials: RequestGameRating called.",
                             "RecordingSocials: InvokeLeaderboard called.", "RecordingSocials: GetScoreTable called."}));
  EXPECT_EQ(socials.steps, (std::vector<std::string>{"share", "suggest", "rating", "leaderboard killscore",
                                                     "score killscore", "set killscore 12",
                                                     "table killscore 5 with 2"}));
  // Outside the editor SetScore goes to the platform alone and leaves the prefs untouched.
  EXPECT_TRUE(prefs->setInts.empty());
}

TEST_F(SocialsWrapperTest, InTheEditorScoresGoToThePrefsAndNothingReachesThePlatform) {
  // Switched on after the wrapper was built, so the requests below must look at the editor flag
  // when they are called.
  world.application().SetIsEditor(true);
  socials.ShareThisGame();
  socials.InvokeLeaderboard("killscore");
  socials.SetScore("killscore", 12);
  socials.GetScore("killscore", [this](int value) { answers.push_back(std::to_string(value)); });
  RequestTable("a");
  EXPECT_TRUE(socials.steps.empty());
  EXPECT_EQ(prefs->setInts, (std::vector<RecordingPrefs::SetIntCall>{{"killscore", 12, true}}));
  // One record each from ShareThisGame, InvokeLeaderboard and GetScoreTable; the two score calls
  // add none.
  EXPECT_EQ(log.records.size(), 3u);
  // The callbacks wait; an answer from a host would still reach them.
  AnswerScore(C::EventType::Success, "killscore", 4);
  // The single answer is the published 4. GetScore did not hand back the 12 that went to the
  // prefs.
  EXPECT_EQ(answers, std::vector<std::string>{"4"});
}

TEST_F(SocialsWrapperTest, OneTableAnswerServesEveryPendingRequestNewestFirst) {
  RequestTable("first");
  RequestTable("second");
  AnswerTable(C::EventType::Success, R"([{"name":"Ann","position":1,"score":3}])");
  EXPECT_EQ(answers, (std::vector<std::string>{"second rows 1", "first rows 1"}));
  ASSERT_EQ(tables.size(), 2u);
  // The same object, not two equal ones: both requests share the table made from one answer.
  EXPECT_EQ(tables[0], tables[1]);

  // The answered requests' error callbacks are still waiting, and run at the next error.
  answers.clear();
  AnswerTable(C::EventType::Error, "");
  EXPECT_EQ(answers, (std::vector<std::string>{"second error", "first error"}));
  answers.clear();
  // Each callback runs once. The success used up the resolve callbacks and the first error used up
  // the error callbacks, so neither of these events finds one left.
  AnswerTable(C::EventType::Error, "");
  AnswerTable(C::EventType::Success, "[]");
  EXPECT_TRUE(answers.empty());
}

// Resolve and error callbacks are used up separately, so one request can report an error and later
// still deliver a table.
TEST_F(SocialsWrapperTest, AnErrorLeavesTheResolveCallbacksWaiting) {
  RequestTable("a");
  AnswerTable(C::EventType::Error, "");
  AnswerTable(C::EventType::Success, "[]");
  EXPECT_EQ(answers, (std::vector<std::string>{"a error", "a rows 0"}));
}

TEST_F(SocialsWrapperTest, OtherAnswerTypesChangeNothing) {
  RequestTable("a");
  socials.GetScore("s", [this](int value) { answers.push_back("score " + std::to_string(value)); });
  for (const auto type : {C::EventType::Begin, C::EventType::Close, C::EventType::Request}) {
    AnswerTable(type, "[]");
    AnswerScore(type, "s", 1);
  }
  // A score request takes no error callback, so an error neither runs nor removes the waiting one,
  // and the 9 below still reaches it.
  AnswerScore(C::EventType::Error, "s", 1);
  EXPECT_TRUE(answers.empty());
  AnswerScore(C::EventType::Success, "s", 9);
  AnswerTable(C::EventType::Success, "[]");
  EXPECT_EQ(answers, (std::vector<std::string>{"score 9", "a rows 0"}));
}

TEST_F(SocialsWrapperTest, AScoreAnswerServesEveryRequestWhateverItsTag) {
  socials.GetScore("a", [this](int value) { answers.push_back("a " + std::to_string(value)); });
  // A request without a callback must not stop the ones around it from being served.
  socials.GetScore("b", nullptr);
  socials.GetScore("c", [this](int value) { answers.push_back("c " + std::to_string(value)); });
  AnswerScore(C::EventType::Success, "unrelated", 7);
  EXPECT_EQ(answers, (std::vector<std::string>{"c 7", "a 7"}));
  // The first answer emptied the list, so even a matching tag finds nobody and the count stays at
  // two.
  AnswerScore(C::EventType::Success, "a", 8);
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(SocialsWrapperTest, ARequestMadeWhileAnswersAreServedGetsTheSameAnswer) {
  int asked = 0;
  std::function<void(int)> askAgainOnce = [&](int value) {
    answers.push_back("outer " + std::to_string(value));
    // The counter lets only the first run ask again; without it the callback would add another
    // request each time it was called.
    if (asked++ == 0) socials.GetScore("s", [this](int again) { answers.push_back("inner " + std::to_string(again)); });
  };
  socials.GetScore("s", [this](int value) { answers.push_back("oldest " + std::to_string(value)); });
  socials.GetScore("s", askAgainOnce);
  AnswerScore(C::EventType::Success, "s", 5);
  // Newest first holds during serving too: outer runs, the request it adds is now the newest and
  // is taken next, and only then does the oldest get its turn.
  EXPECT_EQ(answers, (std::vector<std::string>{"outer 5", "inner 5", "oldest 5"}));

  answers.clear();
  socials.GetScoreTable(
      "t", 1, false, 0,
      [this](std::shared_ptr<I::IScoreTable>) {
        answers.push_back("outer");
        // The list was just cleared, so its size is 1 only on the first run, which keeps the
        // nested request from being made twice.
        if (answers.size() == 1) RequestTable("inner");
      },
      nullptr);
  AnswerTable(C::EventType::Success, "[]");
  EXPECT_EQ(answers, (std::vector<std::string>{"outer", "inner rows 0"}));
}

TEST_F(SocialsWrapperTest, AMalformedTableIsLoggedAndLeavesTheRequestsWaiting) {
  RequestTable("a");
  // Drops the line logged by the request itself, so the two records counted below come from the
  // two bad tables.
  log.records.clear();
  EXPECT_NO_THROW(AnswerTable(C::EventType::Success, R"([{"name":)"));
  // Well-formed JSON this time, but with an object at the root where rows are expected; it is
  // handled like the cut-off text above.
  EXPECT_NO_THROW(AnswerTable(C::EventType::Success, R"({"rows":[]})"));
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(log.records.size(), 2u);
  for (const auto& record : log.records) {
    EXPECT_EQ(record.eventType, C::EventType::Error);
    EXPECT_EQ(record.sourceName, "RecordingSocials");
    EXPECT_TRUE(record.message.starts_with("Score table could not be read: ")) << record.message;
  }
  // Both kinds of callback survived the bad tables, and the failed reading did not set off the
  // error callback either.
  AnswerTable(C::EventType::Success, "[]");
  AnswerTable(C::EventType::Error, "");
  EXPECT_EQ(answers, (std::vector<std::string>{"a rows 0", "a error"}));
}

// Null callbacks are accepted with the request and must cause no failure when an answer of either
// kind arrives.
TEST_F(SocialsWrapperTest, MissingCallbacksAreSkipped) {
  socials.GetScoreTable("t", 1, false, 0, nullptr, nullptr);
  EXPECT_NO_THROW(AnswerTable(C::EventType::Success, "[]"));
  EXPECT_NO_THROW(AnswerTable(C::EventType::Error, ""));
}

}  // namespace
