/*
 * Holds delayed and repeating calls and runs those that are due. Cancel marks entries, RunDue
 * skips the marked ones and removes them when its loop is done.
 */
#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackBoundary.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Invoker::Add(const Behaviour& owner, const OperationInfo& operation, double due, float repeatRate) {
  // The owner is kept by id, so a destroyed behaviour is noticed in RunDue and not reached through
  // a stale pointer.
  entries_.push_back({owner.id(), &operation, due, repeatRate, sequence_++, false});
}

void Invoker::Cancel(const Behaviour& owner) {
  for (Entry& e : entries_) {
    if (e.owner == owner.id()) e.cancelled = true;
  }
}

void Invoker::Cancel(const Behaviour& owner, std::string_view operation) {
  for (Entry& e : entries_) {
    if (e.owner == owner.id() && e.operation->name == operation) e.cancelled = true;
  }
}

bool Invoker::IsInvoking(const Behaviour& owner, std::string_view operation) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == owner.id() && e.operation->name == operation;
  });
}

void Invoker::RunDue(double now) {
  for (;;) {
    // The earliest due call first; calls added while running wait for their own time.
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->cancelled || it->due > now) continue;
      // Calls due at the same time run in the order they were queued.
      if (next == entries_.end() || it->due < next->due || (it->due == next->due && it->sequence < next->sequence)) {
        next = it;
      }
    }
    if (next == entries_.end()) break;
    // A copy, because the call may add entries and so move the vector's storage.
    Entry entry = *next;
    if (entry.repeatRate > 0.0f) {
      // Moved on before the call, so the call can cancel its own repetition. Counting from the due
      // time makes up for missed runs: due 1.0, rate 0.5 and now 2.2 run three times, and 2.5 is
      // next.
      next->due += entry.repeatRate;
      next->sequence = sequence_++;
    } else {
      next->cancelled = true;
    }
    auto* owner = dynamic_cast<Behaviour*>(Object::Find(entry.owner));
    if (owner == nullptr) {
      // The owner no longer exists, so its other calls are dropped as well.
      for (Entry& e : entries_) e.cancelled = e.cancelled || e.owner == entry.owner;
      continue;
    }
    callbacks_.Run(*owner, entry.operation->name, [&] { entry.operation->call(*owner, Argument{}); });
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
