/*
 * Checks the delivery rules of the event aggregator: synchronous calls, in subscription order, to
 * the subscribers of the published type. The probes of a fixture share one journal, so its lines
 * give the order of calls across all of them. A test subscribes probes, may give one a function to
 * run in the middle of a delivery, publishes, and compares the journal. The table at the end
 * covers subscribers that change the list while it is being walked.
 */
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Runtime/Support/Exceptions.h"

namespace {

using brenwick5::VorlenGames::CoreInterfaces::IEventAggregator;
using brenwick5::VorlenGames::CoreInterfaces::ISubscriber;
using brenwick5::VorlenGames::CoreModules::EventAggregator;
using brenwick5::VorlenGames::Support::ArgumentNullException;
using brenwick5::VorlenGames::Support::InvalidOperationException;

// Ping and Pong have the same shape, so only their type can keep their subscribers apart.
struct Ping {
  int value;
};
struct Pong {
  int value;
};

using Journal = std::vector<std::string>;

// Writes "<name>:<value>" for each delivery, then runs what the test gives it, with its copy.
template <typename TEvent>
class Probe : public ISubscriber<TEvent> {
 public:
  // Only a reference to the journal is kept, so the journal has to outlive the probe.
  Probe(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}

  void OnEvent(TEvent eventToHandle) override {
    // Written before during runs, so the journal shows the value as it was delivered, and a call
    // that then throws is still recorded.
    journal.push_back(name + ":" + std::to_string(eventToHandle.value));
    if (during) during(eventToHandle);
  }

  // Empty unless a test sets it. OnEvent checks that first, since calling an empty std::function
  // throws.
  std::function<void(TEvent&)> during;

 private:
  std::string name;
  Journal& journal;
};

class EventAggregatorTest : public testing::Test {
 protected:
  EventAggregator concrete;
  IEventAggregator& aggregator = concrete;
  // Declared before the probes that refer to it, and therefore destroyed after them.
  Journal journal;
  Probe<Ping> first{"first", journal};
  Probe<Ping> second{"second", journal};
  Probe<Ping> third{"third", journal};
  Probe<Pong> pong{"pong", journal};
};

TEST_F(EventAggregatorTest, CallsSubscribersInOrderEachWithItsOwnCopy) {
  aggregator.Subscribe(&first);
  aggregator.Subscribe(&second);
  // Changes the first subscriber's copy after it was logged. If the copy were shared, second would
  // log 99 instead of 1.
  first.during = [](Ping& copy) { copy.value = 99; };
  const Ping published{1};
  aggregator.Publish(published);
  EXPECT_EQ(journal, (Journal{"first:1", "second:1"}));
  EXPECT_EQ(published.value, 1);
}

TEST_F(EventAggregatorTest, ADuplicateIsCalledTwiceAndRemovedOneOccurrenceAtATime) {
  aggregator.Subscribe(&first);
  aggregator.Subscribe(&second);
  aggregator.Subscribe(&first);
  aggregator.Publish(Ping{1});
  EXPECT_EQ(journal, (Journal{"first:1", "second:1", "first:1"}));

  journal.clear();
  // Removes the earliest occurrence: first, second, first becomes second, first. Removing the last
  // one would give "first:2" ahead of "second:2".
  aggregator.Unsubscribe(&first);
  aggregator.Publish(Ping{2});
  EXPECT_EQ(journal, (Journal{"second:2", "first:2"}));
}

TEST_F(EventAggregatorTest, ANestedPublishFinishesBeforeTheNextSubscriber) {
  aggregator.Subscribe(&first);
  aggregator.Subscribe(&second);
  aggregator.Subscribe(&pong);
  // Ping 1 reaches first, which publishes Pong 10 and then Ping 2. That inner Ping goes through
  // first, with Pong 20, and through second before the outer walk moves on to "second:1". The
  // check for 1 stops the recursion after one level.
  first.during = [this](Ping& copy) {
    aggregator.Publish(Pong{copy.value * 10});
    if (copy.value == 1) aggregator.Publish(Ping{2});
  };
  aggregator.Publish(Ping{1});
  EXPECT_EQ(journal, (Journal{"first:1", "pong:10", "first:2", "pong:20", "second:2", "second:1"}));
}

TEST_F(EventAggregatorTest, AThrowingSubscriberEndsTheDeliveryAndTheErrorReachesThePublisher) {
  aggregator.Subscribe(&first);
  aggregator.Subscribe(&second);
  aggregator.Subscribe(&third);
  // The probe logs before it throws, so "second:1" is in the journal, while third is never
  // reached.
  second.during = [](Ping&) { throw std::runtime_error("second failed"); };
  try {
    aggregator.Publish(Ping{1});
    FAIL() << "the subscriber's error was swallowed";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "second failed");
  }
  EXPECT_EQ(journal, (Journal{"first:1", "second:1"}));
}

TEST_F(EventAggregatorTest, AfterUnsubscribingTheOnlySubscriberAPublishCallsNobody) {
  aggregator.Subscribe(&first);
  aggregator.Unsubscribe(&first);
  // Removing a subscriber that is no longer listed does nothing and raises no error.
  aggregator.Unsubscribe(&first);
  EXPECT_NO_THROW(aggregator.Publish(Ping{1}));
  EXPECT_NO_THROW(aggregator.Publish(Pong{1}));
  EXPECT_TRUE(journal.empty());
}

// Refused where the mistake is made, not found later as a crash inside a publish.
TEST_F(EventAggregatorTest, AnAbsentSubscriberIsRefusedAtSubscribe) {
  aggregator.Subscribe(&first);
  try {
    // The event type is spelled out because it cannot be deduced from nullptr.
    aggregator.Subscribe<Ping>(nullptr);
    FAIL() << "an absent subscriber was accepted";
  } catch (const ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "subscriber");
  }
  // Shows that the refused call left the list as it was: first is still delivered to, once.
  aggregator.Publish(Ping{1});
  EXPECT_EQ(journal, Journal{"first:1"});
}

enum class Change {
  SubscribeAnother,
  UnsubscribeTheOther,
  UnsubscribeItself,
  UnsubscribeAStranger,
  SubscribeOtherType
};

// One row of the table: which of two subscribers acts, what it does to the list, whether the
// publish must throw, and the journal expected either way.
struct ModificationCase {
  const char* name;
  bool byTheLast;  // else by the first of the two subscribers
  Change change;
  bool fails;
  Journal calls;
  friend void PrintTo(const ModificationCase& c, std::ostream* out) { *out << c.name; }
};

class ListModifiedDuringDelivery : public EventAggregatorTest,
                                   public testing::WithParamInterface<ModificationCase> {};

// The change is noticed when the walk tries to move on, not when it is made, so the acting
// subscriber finishes its call. That step is checked even after the last subscriber: if second
// subscribes third, both calls are in the journal and the publish still throws.
TEST_P(ListModifiedDuringDelivery, FailsAtTheNextStepOfTheWalk) {
  const ModificationCase& c = GetParam();
  aggregator.Subscribe(&first);
  aggregator.Subscribe(&second);
  Probe<Ping>& actor = c.byTheLast ? second : first;
  Probe<Ping>& other = c.byTheLast ? first : second;
  actor.during = [&](Ping&) {
    switch (c.change) {
      case Change::SubscribeAnother:
        aggregator.Subscribe(&third);
        break;
      case Change::UnsubscribeTheOther:
        aggregator.Unsubscribe(&other);
        break;
      case Change::UnsubscribeItself:
        aggregator.Unsubscribe(&actor);
        break;
      case Change::UnsubscribeAStranger:
        // third was never subscribed, so the list does not change and the walk goes on.
        aggregator.Unsubscribe(&third);
        break;
      case Change::SubscribeOtherType:
        // Pong subscribers do not belong to the Ping list being walked, so this change does not
        // disturb it.
        aggregator.Subscribe(&pong);
        break;
    }
  };
  if (c.fails) {
    try {
      aggregator.Publish(Ping{1});
      FAIL() << "the changed list went unnoticed";
    } catch (const InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), "Collection was modified; enumeration operation may not execute.");
    }
  } else {
    EXPECT_NO_THROW(aggregator.Publish(Ping{1}));
  }
  // Compared in both branches, as a failing publish must still have made the calls that came
  // before the failure.
  EXPECT_EQ(journal, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListModifiedDuringDelivery,
    testing::Values(
        ModificationCase{"FirstSubscribesAnother", false, Change::SubscribeAnother, true, {"first:1"}},
        ModificationCase{
            "LastSubscribesAnother", true, Change::SubscribeAnother, true, {"first:1", "second:1"}},
        ModificationCase{"FirstUnsubscribesTheLast", false, Change::UnsubscribeTheOther, true, {"first:1"}},
        ModificationCase{
            "LastUnsubscribesItself", true, Change::UnsubscribeItself, true, {"first:1", "second:1"}},
        ModificationCase{
            "LastUnsubscribesAStranger", true, Change::UnsubscribeAStranger, false, {"first:1", "second:1"}},
        ModificationCase{"FirstSubscribesToAnotherType",
                         false,
                         Change::SubscribeOtherType,
                         false,
                         {"first:1", "second:1"}}),
    [](const testing::TestParamInfo<ModificationCase>& info) { return std::string(info.param.name); });

}  // namespace
