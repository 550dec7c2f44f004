/*
 * Makes `count` objects whose Update is only a compiler memory barrier, so timing them measures
 * the call; zero or less gives none.
 */
#include "engine_core_baseline.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

struct EmptyUpdatable : Updatable {
  void Update() override { benchmark::ClobberMemory(); }
};

}  // namespace

std::vector<std::unique_ptr<Updatable>> MakeUpdatables(int count) {
  std::vector<std::unique_ptr<Updatable>> items;
  for (int i = 0; i < count; ++i) items.push_back(std::make_unique<EmptyUpdatable>());
  return items;
}

}  // namespace bench
