// The products and rewards templates are one algorithm over two texts; both run the same cases.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/ProductsTemplate/DefaultProductsTemplate.h"
#include "Runtime/Modules/Core/RewardsTemplate/DefaultRewardsTemplate.h"
#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::CoreModules::BaseProductsTemplate;
using brenwick5::VorlenGames::CoreModules::BaseRewardsTemplate;
using brenwick5::VorlenGames::CoreModules::DefaultProductsTemplate;
using brenwick5::VorlenGames::CoreModules::DefaultRewardsTemplate;
using brenwick5::VorlenGames::CoreModules::EventAggregator;
using brenwick5::VorlenGames::CoreModules::LoggerSharedEvent;
using brenwick5::VorlenGames::Support::ArgumentOutOfRangeException;
using brenwick5::VorlenGames::Support::InvalidOperationException;

// A game's own table, as a subclass supplies it.
class ShopProductsTemplate final : public BaseProductsTemplate {
 public:
  // The pointer is const but the map behind it is not, so this const method can still hand out a
  // table that callers may write to. The tests rely on that when they add entries through
  // Actions().
  ActionMap& Actions() const override { return *actions; }

 private:
  const std::unique_ptr<ActionMap> actions = std::make_unique<ActionMap>();
};

class ShopRewardsTemplate final : public BaseRewardsTemplate {
 public:
  ActionMap& Actions() const override { return *actions; }

 private:
  const std::unique_ptr<ActionMap> actions = std::make_unique<ActionMap>();
};

// Kind pairs the stock template type with a game's subclass. The fixture and tests read both
// through the type parameter, so neither names a products or rewards class directly.
template <typename TTemplate, typename TCustom>
struct Kind {
  using Template = TTemplate;
  using Custom = TCustom;
};

// Everything that differs between the two runs of a test sits here: the types, the words expected
// in messages and the call that triggers an action. A differently worded message needs a change
// here, not in the test bodies.
struct Products : Kind<DefaultProductsTemplate, ShopProductsTemplate> {
  static constexpr const char* defaultName = "DefaultProductsTemplate";
  static constexpr const char* customName = "ShopProductsTemplate";
  static constexpr const char* noun = "product";
  static constexpr const char* table = "products";
  // Run hides that products are consumed and rewards are given. Taking the base class lets the
  // same call drive both the default template and the game's own.
  static void Run(BaseProductsTemplate& actions, const std::string& tag) { actions.ConsumeProduct(tag); }
};

struct Rewards : Kind<DefaultRewardsTemplate, ShopRewardsTemplate> {
  static constexpr const char* defaultName = "DefaultRewardsTemplate";
  static constexpr const char* customName = "ShopRewardsTemplate";
  static constexpr const char* noun = "reward";
  static constexpr const char* table = "rewards";
  static void Run(BaseRewardsTemplate& actions, const std::string& tag) { actions.GiveReward(tag); }
};

// Each record is flattened to source, colon, message, so one string comparison checks both parts.
// AGamesOwnTemplateLogsUnderItsOwnClassName later cuts the source back out at the first colon.
struct Log : ISubscriber<LoggerSharedEvent> {
  std::vector<std::string> lines;
  void OnEvent(LoggerSharedEvent record) override { lines.push_back(record.sourceName + ": " + record.message); }
};

template <typename TKind>
class TaggedTemplatesTest : public testing::Test {
 protected:
  // The aggregator is given a plain pointer to log and nothing here unsubscribes it. Members are
  // destroyed in reverse order, so the fixture lets go of tagged and aggregator before log goes
  // away; keep log declared ahead of them.
  void SetUp() override {
    aggregator->Subscribe<LoggerSharedEvent>(&log);
    tagged->Initialize(aggregator);
  }

  // This is the exception's text and carries no source name, unlike Invoking, which builds a whole
  // log line. For products and "coins" it gives "There is no (coins) in products template."
  std::string Unknown(const std::string& tag) const {
    return "There is no (" + tag + ") in " + TKind::table + " template.";
  }
  // The class name and colon match the way Log joins a record. For rewards and "gem" it gives
  // "DefaultRewardsTemplate: Invoking reward (gem) in rewards template."
  std::string Invoking(const std::string& tag) const {
    return std::string(TKind::defaultName) + ": Invoking " + TKind::noun + " (" + tag + ") in " + TKind::table + " template.";
  }

  engine::World world{{.assetsDir = ARENA_TEST_DATA_DIR}};
  Log log;
  std::shared_ptr<EventAggregator> aggregator = std::make_shared<EventAggregator>();
  std::shared_ptr<typename TKind::Template> tagged = std::make_shared<typename TKind::Template>();
};

using Kinds = testing::Types<Products, Rewards>;
// Every typed test below is instantiated once for Products and once for Rewards. The fixture is a
// dependent base class there, which is why its members need this-> in the test bodies.
TYPED_TEST_SUITE(TaggedTemplatesTest, Kinds);

// Nothing has been added to the table, so any tag is unknown. The empty log shows that the lookup
// fails before the "Invoking" line is sent, so a refused tag leaves no trace of having been
// started.
TYPED_TEST(TaggedTemplatesTest, TheDefaultTableRefusesEveryTagWithoutLogging) {
  try {
    TypeParam::Run(*this->tagged, "coins");
    FAIL() << "an unknown tag must fail";
  } catch (const ArgumentOutOfRangeException& error) {
    EXPECT_EQ(std::string(error.what()), this->Unknown("coins"));
  }
  EXPECT_TRUE(this->log.lines.empty());
}

TYPED_TEST(TaggedTemplatesTest, TagsDifferingOnlyInLetterCaseAreDifferentTags) {
  int runs = 0;
  // The entry is stored as "Coins" and asked for as "coins". The counter would show a run even if
  // the exception were thrown afterwards.
  this->tagged->Actions()["Coins"] = [&] { ++runs; };
  EXPECT_THROW(TypeParam::Run(*this->tagged, "coins"), ArgumentOutOfRangeException);
  EXPECT_EQ(runs, 0);
}

TYPED_TEST(TaggedTemplatesTest, AnEntryAddedAtRunTimeRunsEachTimeWithItsLineFirst) {
  // The action writes into the same vector as the log listener, so the final comparison checks the
  // order of line and action as well as their number. Two runs must give line, action, line,
  // action.
  this->tagged->Actions()["coins"] = [this] { this->log.lines.push_back("action"); };
  TypeParam::Run(*this->tagged, "coins");
  TypeParam::Run(*this->tagged, "coins");
  EXPECT_EQ(this->log.lines, (std::vector<std::string>{this->Invoking("coins"), "action", this->Invoking("coins"),
                                                        "action"}));
}

// The action changes its own entry and then reads its own captures: a run on the replaced or
// freed entry shows as the wrong word, or to the address sanitizer.
TYPED_TEST(TaggedTemplatesTest, AnActionMayReplaceOrRemoveItsOwnEntryWhileItRuns) {
  // Bundling both references lets an action reach the table and the result list through one
  // captured pointer. With the word, that makes the two pointers each closure holds.
  struct Table {
    typename TypeParam::Template::ActionMap& actions;
    std::vector<std::string>& ran;
  };
  std::vector<std::string> ran;
  Table table{this->tagged->Actions(), ran};
  // Two pointers each, so the standard library keeps them inside the entry itself.
  table.actions["coins"] = [t = &table, word = "first"] {
    // This assignment replaces the entry that is being run, and the next line still reads t and
    // word. The template therefore has to run something that outlives the entry, such as a copy;
    // calling the stored action in place would read destroyed captures.
    t->actions["coins"] = [t, word = "second"] { t->ran.push_back(word); };
    t->ran.push_back(word);
  };
  table.actions["gem"] = [t = &table, word = "gem"] {
    // Erasing frees the map node as well as the action, a harsher case than replacing it. The push
    // that follows still has to see "gem".
    t->actions.erase("gem");
    t->ran.push_back(word);
  };

  TypeParam::Run(*this->tagged, "coins");
  // The first call recorded "first" and left the replacement behind, so this one looks the tag up
  // afresh and records "second".
  TypeParam::Run(*this->tagged, "coins");
  TypeParam::Run(*this->tagged, "gem");

  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "gem"}));
  EXPECT_FALSE(table.actions.contains("gem"));
}

// The exception type must survive unchanged: wrapping it in one of the SDK's own exceptions would
// break a caller that catches the store's error. The single line shows that logging happens before
// the action starts.
TYPED_TEST(TaggedTemplatesTest, TheActionsOwnFailurePassesOutAfterTheLine) {
  this->tagged->Actions()["coins"] = [] { throw std::runtime_error("store closed"); };
  EXPECT_THROW(TypeParam::Run(*this->tagged, "coins"), std::runtime_error);
  EXPECT_EQ(this->log.lines, (std::vector<std::string>{this->Invoking("coins")}));
}

TYPED_TEST(TaggedTemplatesTest, AnEmptyActionIsReportedAfterTheLine) {
  // The tag exists but has nothing to call, so the failure is InvalidOperationException and not
  // the ArgumentOutOfRangeException of a missing tag. The line is logged in this case, because the
  // lookup succeeded.
  this->tagged->Actions()["coins"] = nullptr;
  EXPECT_THROW(TypeParam::Run(*this->tagged, "coins"), InvalidOperationException);
  EXPECT_EQ(this->log.lines, (std::vector<std::string>{this->Invoking("coins")}));
}

TYPED_TEST(TaggedTemplatesTest, AGamesOwnTemplateLogsUnderItsOwnClassName) {
  auto custom = std::make_shared<typename TypeParam::Custom>();
  // The custom template shares the fixture's aggregator, so its line reaches the same log. The
  // default template is not run here and adds nothing.
  custom->Initialize(this->aggregator);
  custom->Actions()["gem"] = [] {};
  TypeParam::Run(*custom, "gem");
  // This must be a fatal check, since front() on an empty vector is undefined.
  ASSERT_EQ(this->log.lines.size(), 1u);
  EXPECT_EQ(this->log.lines.front().substr(0, this->log.lines.front().find(':')), TypeParam::customName);
}

}  // namespace
