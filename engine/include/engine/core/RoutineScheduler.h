#pragma once
// Steps every running routine once per frame, after the per-frame steps.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class CallbackBoundary;
struct TimeState;

namespace detail {
struct RoutineEntry;
}

class RoutineScheduler {
 public:
  RoutineScheduler(const TimeState& time, CallbackBoundary& callbacks);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now. The handle is returned even when the routine already ended.
  RoutineHandle Start(Behaviour& owner, Routine routine);
  // Idempotent; a routine stopping itself finishes its current step.
  void Stop(RoutineHandle handle);
  // In time proportional to the owner's routines, so tearing down a scene stays linear.
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  void StepAll();
  std::size_t count() const { return byId_.size(); }

 private:
  using Entry = detail::RoutineEntry;
  void RunStep(Entry& entry);
  void Stop(Entry& entry);
  void Finish(Entry& entry);
  // Marks the entry ended and takes it out of its owner's list and the handle table.
  void End(Entry& entry);

  const TimeState& time_;
  CallbackBoundary& callbacks_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> byId_;
};

}  // namespace engine
