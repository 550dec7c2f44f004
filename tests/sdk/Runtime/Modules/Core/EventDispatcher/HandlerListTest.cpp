/*
 * Checks HandlerList by itself, without an engine world: call order, duplicates, removal, a
 * handler that changes the list or throws, and raises that run beside changes from another thread.
 * Listeners write to a shared journal, whose entries show who was called and with which value. The
 * rule behind the harder tests is that a raise goes through the list as it stood when the raise
 * began.
 */
#include "Runtime/Modules/Core/EventDispatcher/HandlerList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using brenwick5::VorlenGames::CoreModules::HandlerList;
using brenwick5::VorlenGames::Support::Delegate;

struct Listener {
  std::string name;
  std::vector<std::string>* journal;
  // Runs inside the raise, after the journal entry is written, so a test can change the list or
  // throw halfway through. An empty function is skipped.
  std::function<void()> during;

  void OnRaised(bool value) {
    journal->push_back(name + (value ? "+" : "-"));
    if (during) during();
  }
};

// Each call makes a new delegate, and Remove still finds the one added earlier for the same
// listener, so tests need not keep it.
Delegate<bool> Bound(Listener& listener) { return Delegate<bool>::Bind<&Listener::OnRaised>(listener); }

class HandlerListTest : public testing::Test {
 protected:
  HandlerList<bool> list;
  std::vector<std::string> journal;
  Listener first{"first", &journal, {}};
  Listener second{"second", &journal, {}};
};

TEST_F(HandlerListTest, RaisingWithoutHandlersDoesNothing) {
  list.Raise(true);
  EXPECT_TRUE(journal.empty());
}

TEST_F(HandlerListTest, ADuplicateRunsTwiceAndOneRemoveTakesOutTheLastOccurrence) {
  list.Add(Bound(first));
  list.Add(Bound(second));
  list.Add(Bound(first));
  list.Raise(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first+", "second+", "first+"}));

  journal.clear();
  // The list is first, second, first. Taking out the last occurrence leaves first, second; taking
  // out the earliest would have left second, first.
  list.Remove(Bound(first));
  list.Raise(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"first-", "second-"}));
}

TEST_F(HandlerListTest, RemovingAHandlerThatIsNotThereChangesNothing) {
  list.Add(Bound(first));
  list.Remove(Bound(second));
  list.Raise(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first+"}));
}

TEST_F(HandlerListTest, ChangesDuringARaiseCountFromTheNextRaise) {
  list.Add(Bound(first));
  list.Add(Bound(second));
  Listener late{"late", &journal, {}};
  // Called while the first raise is under way: second has been removed but still gets this raise,
  // and late has been added but waits for the next.
  first.during = [&] {
    list.Remove(Bound(second));
    list.Add(Bound(late));
  };
  list.Raise(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first+", "second+"}));

  journal.clear();
  first.during = nullptr;
  list.Raise(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first+", "late+"}));
}

TEST_F(HandlerListTest, AThrowingHandlerEndsTheRaiseAndTheListStaysUsable) {
  list.Add(Bound(first));
  list.Add(Bound(second));
  first.during = [] { throw std::runtime_error("handler failed"); };
  EXPECT_THROW(list.Raise(true), std::runtime_error);
  // The exception leaves Raise at once, so second is not called.
  EXPECT_EQ(journal, (std::vector<std::string>{"first+"}));

  // A replaced list may be freed again once the failed raise has let go of it.
  first.during = nullptr;
  list.Remove(Bound(second));
  journal.clear();
  list.Raise(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"first+"}));
}

// Teardown may change the list from another thread while the main thread raises: every raise
// must see a whole list, old or new.
TEST(HandlerListThreadsTest, RaisesSeeWholeListsWhileAnotherThreadChangesThem) {
  HandlerList<bool> list;
  std::atomic<int> calls{0};
  struct Counter {
    std::atomic<int>* calls;
    void OnRaised(bool) { ++*calls; }
  };
  Counter steady{&calls};
  Counter churn{&calls};
  list.Add(Delegate<bool>::Bind<&Counter::OnRaised>(steady));

  std::atomic<bool> done{false};
  std::thread changer([&] {
    // Each add is followed by its own remove, so the list holds the churning handler at most once
    // and a raise makes one or two calls.
    for (int i = 0; i < 2000; ++i) {
      list.Add(Delegate<bool>::Bind<&Counter::OnRaised>(churn));
      list.Remove(Delegate<bool>::Bind<&Counter::OnRaised>(churn));
    }
    done = true;
  });
  int raises = 0;
  // Both conditions must be met: the raises go on until the changer has finished, and there are at
  // least 2000 of them even if it finishes early.
  while (!done || raises < 2000) {
    list.Raise(true);
    ++raises;
  }
  changer.join();

  // Every raise ran the steady handler, and the churning one at most once.
  EXPECT_GE(calls.load(), raises);
  EXPECT_LE(calls.load(), 2 * raises);
  calls = 0;
  // The adds and removes have cancelled out by now, so the steady handler alone is left.
  list.Raise(true);
  EXPECT_EQ(calls.load(), 1);
}

}  // namespace
