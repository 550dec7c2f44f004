// The cost of the engine's per-frame dispatch beside plain virtual calls through a vector, and of
// tearing down a scene whose behaviours run routines beside the same scene without them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine_core_baseline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Both sides call the same near-empty function through a virtual call, which the optimiser cannot
// drop, so the difference is the engine's bookkeeping around the call.
class EmptyUpdate : public engine::Behaviour {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_UpdateDispatch(benchmark::State& state) {
  engine::World world({});
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create().AddComponent<EmptyUpdate>();
  world.Step(1.0 / 60.0);  // runs every Start
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

void BM_UpdateBaseline(benchmark::State& state) {
  const auto items = bench::MakeUpdatables(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (auto& item : items) item->Update();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateBaseline)->Arg(10000);

class Looping : public engine::Behaviour {
 public:
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame{};
  }
};

// Ending the application tears the loaded scene down: every behaviour is destroyed and its
// routines end. Ending routines must cost per routine, not per routine and behaviour.
void TearDownScene(benchmark::State& state, int routinesEach) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>(engine::WorldOptions{});
    for (int i = 0; i < state.range(0); ++i) {
      auto& looping = engine::GameObject::Create().AddComponent<Looping>();
      for (int r = 0; r < routinesEach; ++r) looping.StartCoroutine(looping.Loop());
    }
    state.ResumeTiming();
    world.reset();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TeardownWithRoutines(benchmark::State& state) { TearDownScene(state, 2); }
BENCHMARK(BM_TeardownWithRoutines)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_TeardownBaseline(benchmark::State& state) { TearDownScene(state, 0); }
BENCHMARK(BM_TeardownBaseline)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"BM_UpdateDispatch/10000", "BM_UpdateBaseline/10000", 1.5},
                               {"BM_TeardownWithRoutines/20000", "BM_TeardownBaseline/20000", 3.0}});
}
