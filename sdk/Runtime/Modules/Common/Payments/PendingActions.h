#pragma once
// Actions that wait for the next resolved purchase list, run once each, in the order queued.

#include <exception>
#include <functional>
#include <vector>

namespace brenwick5::VorlenGames::CommonModules {

class PendingActions {
 public:
  void Subscribe(std::function<void()> action);

  // Takes the whole queue before running it, so actions queued meanwhile wait for the next
  // Invoke. One that fails is handed to onFailure and the rest still run; none runs twice.
  void Invoke(const std::function<void(const std::exception&)>& onFailure);

  bool Empty() const { return pendingActions.empty(); }

 private:
  std::vector<std::function<void()>> pendingActions;
};

}  // namespace brenwick5::VorlenGames::CommonModules
