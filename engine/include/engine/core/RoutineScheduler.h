#pragma once
// Steps every running routine once per frame, after the per-frame steps.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now. The handle is returned even when the routine already ended.
  RoutineHandle Start(Behaviour& owner, Routine routine);
  // Idempotent; a routine stopping itself finishes its current step.
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;
  void StepAll();
  std::size_t count() const { return byId_.size(); }

 private:
  struct Entry;
  void RunStep(Entry& entry);
  void Finish(Entry& entry);

  const TimeState& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> byId_;
};

}  // namespace engine
