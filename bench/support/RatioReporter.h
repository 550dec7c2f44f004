#pragma once
// Runs the registered benchmarks and prints, for each (ours, baseline) pair, the ratio of
// their real times per iteration, so a goal can be read from one run on one machine.

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RatioGoal {
  std::string ours;
  std::string baseline;
  double maxRatio;
};

// Call from main in place of benchmark::RunSpecifiedBenchmarks().
int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals);

}  // namespace bench
