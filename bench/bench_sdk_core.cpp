// Publishing a small record through the event aggregator, beside calling the same subscribers
// directly through their interface: the aggregator adds one lookup and the walk's checks.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/EventAggregator.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/TimeMasterEvent.h"

namespace {

namespace C = brenwick5::VorlenGames::CoreInterfaces;
namespace M = brenwick5::VorlenGames::CoreModules;

class ScaleSum final : public C::ISubscriber<M::TimeMasterEvent> {
 public:
  void OnEvent(M::TimeMasterEvent eventToHandle) override { sum += eventToHandle.scale; }
  float sum = 0.0f;
};

std::vector<std::unique_ptr<ScaleSum>> MakeSubscribers(benchmark::State& state) {
  std::vector<std::unique_ptr<ScaleSum>> subscribers;
  for (int i = 0; i < state.range(0); ++i) subscribers.push_back(std::make_unique<ScaleSum>());
  return subscribers;
}

void BM_Publish(benchmark::State& state) {
  const auto subscribers = MakeSubscribers(state);
  const auto concrete = std::make_unique<M::EventAggregator>();
  C::IEventAggregator& aggregator = *concrete;
  for (const auto& subscriber : subscribers) aggregator.Subscribe<M::TimeMasterEvent>(subscriber.get());
  const M::TimeMasterEvent record(0.5f);
  for (auto _ : state) {
    aggregator.Publish(record);
    benchmark::ClobberMemory();
  }
}

void BM_DirectCall(benchmark::State& state) {
  const auto subscribers = MakeSubscribers(state);
  std::vector<C::ISubscriber<M::TimeMasterEvent>*> targets;
  for (const auto& subscriber : subscribers) targets.push_back(subscriber.get());
  const M::TimeMasterEvent record(0.5f);
  for (auto _ : state) {
    for (C::ISubscriber<M::TimeMasterEvent>* target : targets) target->OnEvent(record);
    benchmark::ClobberMemory();
  }
}

// Each pair side by side, so that a change in machine load hits both halves of a ratio alike.
BENCHMARK(BM_Publish)->Arg(1);
BENCHMARK(BM_DirectCall)->Arg(1);
BENCHMARK(BM_Publish)->Arg(8);
BENCHMARK(BM_DirectCall)->Arg(8);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv, {{"BM_Publish/1", "BM_DirectCall/1", 2.0}, {"BM_Publish/8", "BM_DirectCall/8", 2.0}});
}
