/*
 * Runs coroutines on behalf of behaviours, one step at a time. Start runs the first step at once,
 * StepAll later resumes those whose wait is over, and RunStep drives a routine until it waits,
 * ends or throws. An active entry is owned by entries_, found by handle through byId_ and linked
 * into its owner's list. Stopping leaves the last two at once, but entries_ is swept only at the
 * end of StepAll, so references held during a step stay valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Starts at 1, so 0 is not among the first ids handed out, and is shared by all schedulers.
std::atomic<std::uint64_t> nextRoutineId{1};

}  // namespace

struct detail::RoutineEntry {
  RoutineHandle handle;
  Behaviour* owner = nullptr;
  // The owner's running routines, newest first.
  RoutineEntry* previousOfOwner = nullptr;
  RoutineEntry* nextOfOwner = nullptr;
  std::vector<Routine::Handle> stack;  // innermost nested routine last
  RoutineWait::Kind kind = RoutineWait::Kind::NextFrame;
  // Measured on scaled or real time, depending on kind; the other kinds ignore it.
  double deadline = 0.0;
  std::function<bool()> predicate;
  int readyFrame = 0;
  // True while RunStep is executing this entry; its frames must not be destroyed during that time.
  bool running = false;
  bool finished = false;
};

RoutineScheduler::RoutineScheduler(const TimeState& time, CallbackBoundary& callbacks)
    : time_(time), callbacks_(callbacks) {}

RoutineScheduler::~RoutineScheduler() {
  // Dropping a coroutine handle does not free its frame, so frames still waiting are destroyed by
  // hand.
  for (auto& entry : entries_) {
    for (auto h : entry->stack) h.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->handle = RoutineHandle{nextRoutineId++};
  entry->owner = &owner;
  entry->stack.push_back(routine.Release());
  // The entry sits behind a unique_ptr, so this address holds when entries_ grows; byId_ and the
  // owner's list depend on that.
  Entry& added = *entry;
  entries_.push_back(std::move(entry));
  byId_[added.handle.id] = &added;
  added.nextOfOwner = owner.routines_;
  if (owner.routines_ != nullptr) owner.routines_->previousOfOwner = &added;
  owner.routines_ = &added;
  const RoutineHandle handle = added.handle;
  // A routine that never waits is over before Start returns, and IsRunning is then false for its
  // handle.
  RunStep(added);
  return handle;
}

void RoutineScheduler::RunStep(Entry& entry) {
  entry.running = true;
  // Nested calls cost no frame: a child is pushed and resumed, and when done it is popped and its
  // parent resumed, all in this loop.
  while (!entry.finished && !entry.stack.empty()) {
    Routine::Handle top = entry.stack.back();
    top.resume();
    auto& promise = top.promise();
    if (promise.error) {
      callbacks_.ReportActivity(*entry.owner, "a routine", promise.error);
      // An error in a nested routine ends the whole stack; the enclosing routines are not resumed
      // to handle it.
      break;
    }
    if (top.done()) {
      top.destroy();
      entry.stack.pop_back();
      continue;  // the enclosing routine goes on in the same step
    }
    if (promise.child) {
      // Emptied as it is taken, or the parent's next wait would push the same child again.
      entry.stack.push_back(std::exchange(promise.child, {}));
      continue;  // a nested routine's first step runs at once
    }
    const RoutineWait& wait = promise.wait;
    entry.kind = wait.kind;
    entry.predicate = wait.predicate;
    if (wait.kind == RoutineWait::Kind::ScaledSeconds) entry.deadline = time_.time + wait.seconds;
    if (wait.kind == RoutineWait::Kind::RealSeconds) entry.deadline = time_.realtimeSinceStartup + wait.seconds;
    // A step in frame 10 gives 11, so even a wait of zero seconds lasts until the next frame.
    entry.readyFrame = time_.frameCount + 1;
    entry.running = false;
    return;
  }
  entry.running = false;
  // Does nothing if the routine was stopped during its own step; any frames left then are
  // destroyed by StepAll.
  Finish(entry);
}

void RoutineScheduler::End(Entry& entry) {
  entry.finished = true;
  // No previous entry means this one is the head, so the owner's pointer has to move on instead.
  if (entry.previousOfOwner != nullptr) {
    entry.previousOfOwner->nextOfOwner = entry.nextOfOwner;
  } else {
    entry.owner->routines_ = entry.nextOfOwner;
  }
  if (entry.nextOfOwner != nullptr) entry.nextOfOwner->previousOfOwner = entry.previousOfOwner;
  entry.previousOfOwner = entry.nextOfOwner = nullptr;
  byId_.erase(entry.handle.id);
}

void RoutineScheduler::Finish(Entry& entry) {
  if (entry.finished) return;
  End(entry);
  // Frames are destroyed after the bookkeeping: their destructors may stop or start routines.
  const std::vector<Routine::Handle> stack = std::move(entry.stack);
  // Must be empty before the destroy loop, or the sweep in StepAll would destroy the same frames a
  // second time.
  entry.stack.clear();
  entry.predicate = nullptr;
  for (auto h : stack) h.destroy();
}

void RoutineScheduler::Stop(Entry& entry) {
  if (entry.finished) return;
  if (entry.running) {
    // Destroying a frame that is executing is undefined; end it once its step returns.
    End(entry);
    return;
  }
  Finish(entry);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  // Ended routines have left byId_, so stopping an old handle does nothing.
  auto it = byId_.find(handle.id);
  if (it != byId_.end()) Stop(*it->second);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // Each stop takes the head out of the list.
  while (owner.routines_ != nullptr) Stop(*owner.routines_);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return byId_.contains(handle.id); }

void RoutineScheduler::StepAll() {
  // Routines started during this pass ran their first step already and wait for a later frame.
  const std::size_t count = entries_.size();
  // Goes by index because a step may start routines and grow entries_, which would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || time_.frameCount < entry.readyFrame) continue;
    bool ready = false;
    switch (entry.kind) {
      case RoutineWait::Kind::NextFrame:
        ready = true;
        break;
      case RoutineWait::Kind::ScaledSeconds:
        ready = time_.time >= entry.deadline;
        break;
      case RoutineWait::Kind::RealSeconds:
        ready = time_.realtimeSinceStartup >= entry.deadline;
        break;
      case RoutineWait::Kind::Predicate:
        try {
          ready = entry.predicate();
        } catch (...) {
          callbacks_.ReportActivity(*entry.owner, "a routine wait", std::current_exception());
          Finish(entry);
          continue;
        }
        break;
    }
    if (ready) RunStep(entry);
  }
  // A stopped entry that was running kept its frames until now.
  for (auto& entry : entries_) {
    if (entry->finished && !entry->stack.empty()) {
      for (auto h : entry->stack) h.destroy();
      entry->stack.clear();
    }
  }
  // Erasing waits until the loop is over, since removing entries earlier would shift the indexes
  // it walks by.
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->finished && !e->running; });
}

}  // namespace engine
