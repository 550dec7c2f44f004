// The cost of the engine's per-frame dispatch beside plain virtual calls through a vector.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Both sides call a function that does nothing and cannot be inlined, so the difference is the
// engine's bookkeeping around the call.
class EmptyUpdate : public engine::Behaviour {
 public:
  [[gnu::noinline]] void Update() override {}
};

void BM_UpdateDispatch(benchmark::State& state) {
  engine::World world({});
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create().AddComponent<EmptyUpdate>();
  world.Step(1.0 / 60.0);  // runs every Start
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000);

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
};
struct EmptyUpdatable : Updatable {
  [[gnu::noinline]] void Update() override {}
};

void BM_UpdateBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> items;
  for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<EmptyUpdatable>());
  for (auto _ : state) {
    for (auto& item : items) item->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateBaseline)->Arg(10000);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv, {{"BM_UpdateDispatch/10000", "BM_UpdateBaseline/10000", 1.5}});
}
