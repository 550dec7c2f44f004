/*
 * Queues callbacks and runs them as a batch, catching each std::exception separately.
 */
#include "Runtime/Modules/Common/Payments/PendingActions.h"

#include <utility>

namespace brenwick5::VorlenGames::CommonModules {

void PendingActions::Subscribe(std::function<void()> action) { pendingActions.push_back(std::move(action)); }

void PendingActions::Invoke(const std::function<void(const std::exception&)>& onFailure) {
  const std::vector<std::function<void()>> taken = std::exchange(pendingActions, {});
  for (const std::function<void()>& action : taken) {
    // Calling an empty std::function would throw std::bad_function_call and count as a failure, so
    // it is dropped without reaching onFailure.
    if (!action) continue;
    try {
      action();
    } catch (const std::exception& failure) {
      onFailure(failure);
    }
  }
}

}  // namespace brenwick5::VorlenGames::CommonModules
