/*
 * Runs the benchmarks through a console reporter that also stores times by name, then looks up
 * each goal's two names and prints their ratio. A missed goal is only printed and still returns 0.
 */
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {
namespace {

// Keeps every run's time per iteration while the console reporter prints as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        // Repetitions share a name, so the last one's time stays; it is in the benchmark's own
        // time unit, which both halves of a pair must share.
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const RatioGoal& goal : goals) {
    auto ours = reporter.times.find(goal.ours);
    auto base = reporter.times.find(goal.baseline);
    // A filter can leave one half unrun: that pair is skipped silently, as is a zero baseline,
    // which cannot divide.
    if (ours == reporter.times.end() || base == reporter.times.end() || base->second <= 0) continue;
    const double ratio = ours->second / base->second;
    std::printf("ratio %s / %s = %.3f (goal at most %.2f: %s)\n", goal.ours.c_str(), goal.baseline.c_str(),
                ratio, goal.maxRatio, ratio <= goal.maxRatio ? "met" : "NOT met");
  }
  return 0;
}

}  // namespace bench
