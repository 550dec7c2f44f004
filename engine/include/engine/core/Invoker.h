#pragma once
// Delayed and repeated calls of registered operations, on scaled time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class CallbackBoundary;
struct OperationInfo;

class Invoker {
 public:
  explicit Invoker(CallbackBoundary& callbacks) : callbacks_(callbacks) {}

  // repeatRate <= 0 calls once.
  void Add(const Behaviour& owner, const OperationInfo& operation, double due, float repeatRate);
  void Cancel(const Behaviour& owner);
  void Cancel(const Behaviour& owner, std::string_view operation);
  bool IsInvoking(const Behaviour& owner, std::string_view operation) const;
  // Calls everything due by `now`, in due order; calls whose owner is gone are dropped.
  void RunDue(double now);

 private:
  struct Entry {
    ObjectId owner;
    const OperationInfo* operation;
    double due;
    float repeatRate;
    std::uint64_t sequence;
    bool cancelled;
  };
  CallbackBoundary& callbacks_;
  std::vector<Entry> entries_;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
