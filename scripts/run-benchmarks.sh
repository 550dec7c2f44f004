#!/usr/bin/env bash
# Runs every benchmark of a build; each prints its own ratio of ours to its baseline.
set -euo pipefail
build=${1:?build folder}
mapfile -t benches < <(find "$build/bench" -maxdepth 2 -type f -executable -name 'bench_*' | sort)
for b in "${benches[@]}"; do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
