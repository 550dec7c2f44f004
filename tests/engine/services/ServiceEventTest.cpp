/*
 * Checks how an event calls its handlers when they change the list during a raise, when one
 * throws, and when a token no longer fits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/console/Debug.h"
#include "engine/services/ServiceEvent.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

TEST(ServiceEventTest, HandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNext) {
  engine::ServiceEvent<int> event("Wave");
  std::vector<std::string> calls;
  // Declared before the first handler, which captures it by reference, and filled in once the
  // second handler has been added.
  engine::HandlerToken second;
  event.Add([&](int wave) {
    calls.push_back("first " + std::to_string(wave));
    event.Remove(second);
    event.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = event.Add([&](int wave) { calls.push_back("second " + std::to_string(wave)); });
  event.Raise(1);
  event.Raise(2);
  // Raise 1 runs the first handler, which removes the second before its turn and adds a late one
  // that must wait. Raise 2 runs the first again and then that late handler; the one added during
  // raise 2 is not called.
  EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "late 2"));
}

TEST(ServiceEventTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  std::vector<std::string> errors;
  auto previous = engine::Debug::SetListener([&](engine::LogType type, std::string_view line) {
    if (type == engine::LogType::Error) errors.emplace_back(line);
  });
  engine::ServiceEvent<> event("Rewarded video finished");
  int after = 0;
  event.Add([] { throw std::runtime_error("panel is gone"); });
  event.Add([&] { ++after; });
  event.Raise();
  // The listener writes into the local errors vector, so the previous one is put back before the
  // vector goes away.
  engine::Debug::SetListener(std::move(previous));
  EXPECT_EQ(after, 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("Rewarded video finished handler failed: panel is gone")));
}

TEST(ServiceEventTest, RemovingAnUnknownOrStaleTokenChangesNothing) {
  engine::ServiceEvent<> event("Closed");
  const engine::HandlerToken token = event.Add([] {});
  // A default-built token belongs to no handler.
  event.Remove(engine::HandlerToken{});
  EXPECT_EQ(event.handlerCount(), 1u);
  event.Remove(token);
  event.Remove(token);
  EXPECT_EQ(event.handlerCount(), 0u);
}

}  // namespace
