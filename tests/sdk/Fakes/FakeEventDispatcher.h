/*
 * Keeps handlers given to AddDestroyed and runs them, in the order they were added, when a test
 * calls RaiseDestroyed; the other members accept their arguments and drop them.
 */
#pragma once
// Keeps the destroy handlers so that a test can play the dispatcher's object being destroyed.

#include <functional>
#include <vector>

#include "Runtime/CoreInterfaces/IEventDispatcher.h"

namespace sdk_test {

class FakeEventDispatcher final : public brenwick5::VorlenGames::CoreInterfaces::IEventDispatcher {
 public:
  using RoutineHandle = brenwick5::VorlenGames::CoreInterfaces::RoutineHandle;
  using Handler = brenwick5::VorlenGames::Support::Delegate<>;
  using BoolHandler = brenwick5::VorlenGames::Support::Delegate<bool>;

  void RaiseDestroyed() {
    // Iterates over a copy, so a handler that adds another one does not disturb the loop; the new
    // one runs at the next raise.
    const std::vector<Handler> handlers = destroyed;
    for (const Handler& handler : handlers) handler();
  }

  RoutineHandle StartRoutine(engine::Routine&&) override { return {}; }
  // The function is never run, whatever the delay, and the handle is a default one.
  RoutineHandle StartWithDelay(std::function<void()>, float) override { return {}; }
  void StopRoutine(RoutineHandle) override {}
  void AddStarted(Handler) override {}
  void RemoveStarted(Handler) override {}
  void AddGuiPass(Handler) override {}
  void RemoveGuiPass(Handler) override {}
  void AddLateFrame(Handler) override {}
  void RemoveLateFrame(Handler) override {}
  void AddFocusChanged(BoolHandler) override {}
  void RemoveFocusChanged(BoolHandler) override {}
  void AddPauseChanged(BoolHandler) override {}
  void RemovePauseChanged(BoolHandler) override {}
  void AddDestroyed(Handler handler) override { destroyed.push_back(handler); }
  // Removal has no effect, so a removed handler still runs at the next raise.
  void RemoveDestroyed(Handler) override {}

 private:
  std::vector<Handler> destroyed;
};

}  // namespace sdk_test
