#pragma once
// One callback event's handlers, in the order they were added.
//
// Raising walks an immutable snapshot of the list, read with one atomic load: no lock and no
// allocation per raise, and a handler added or removed during a raise counts from the next one.
// A change builds a new list and swaps it in whole, so that a raise on the main thread never
// sees a half-changed list while teardown code changes it from elsewhere. A replaced list is
// freed only once no raise is under way, since one may still be walking it.

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Runtime/Support/Delegate.h"

namespace brenwick5::VorlenGames::CoreModules {

template <typename... Args>
class HandlerList {
 public:
  using Handler = Support::Delegate<Args...>;

  HandlerList() : current(new Handlers()) {}
  ~HandlerList() { delete current.load(); }
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;

  // The same handler added twice runs twice per raise.
  void Add(Handler handler) {
    Change([&](Handlers& handlers) {
      handlers.push_back(handler);
      return true;
    });
  }

  // Takes out the last equal handler; nothing happens when there is none.
  void Remove(Handler handler) {
    Change([&](Handlers& handlers) {
      const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
      if (last == handlers.rend()) return false;
      handlers.erase(std::next(last).base());
      return true;
    });
  }

  // An exception from a handler ends the raise; the handlers behind it do not run.
  void Raise(Args... args) const {
    const RaiseInProgress inProgress(raising);
    const Handlers& snapshot = *current.load();
    for (const Handler& handler : snapshot) handler(args...);
  }

 private:
  using Handlers = std::vector<Handler>;

  class RaiseInProgress {
   public:
    explicit RaiseInProgress(std::atomic<int>& raising) : raising(raising) { ++raising; }
    ~RaiseInProgress() { --raising; }
    RaiseInProgress(const RaiseInProgress&) = delete;
    RaiseInProgress& operator=(const RaiseInProgress&) = delete;

   private:
    std::atomic<int>& raising;
  };

  template <typename Edit>
  void Change(Edit edit) {
    const std::lock_guard lock(changing);
    auto next = std::make_unique<Handlers>(*current.load());
    if (!edit(*next)) return;
    replaced.emplace_back(current.exchange(next.release()));
    // A raise that starts after this check reads the new list (both sides are sequentially
    // consistent), so none can still hold a replaced one.
    if (raising.load() == 0) replaced.clear();
  }

  std::atomic<const Handlers*> current;
  mutable std::atomic<int> raising{0};
  std::mutex changing;
  std::vector<std::unique_ptr<const Handlers>> replaced;
};

}  // namespace brenwick5::VorlenGames::CoreModules
