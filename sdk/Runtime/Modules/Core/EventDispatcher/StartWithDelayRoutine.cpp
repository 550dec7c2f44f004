/*
 * Takes the action by value, so the coroutine's frame keeps it alive through the wait after the
 * caller has returned.
 */
#include "Runtime/Modules/Core/EventDispatcher/StartWithDelayRoutine.h"

#include <utility>

namespace brenwick5::VorlenGames::CoreModules {

engine::Routine StartWithDelayRoutine(std::function<void()> action, float delaySeconds) {
  co_await engine::WaitForSecondsRealtime{delaySeconds};
  action();
}

}  // namespace brenwick5::VorlenGames::CoreModules
