#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, all at once.
# A crash or leak stops that target with a non-zero status and leaves its reproducer in the build folder.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t targets < <(find "$build" -maxdepth 3 -type f -executable -name 'fuzz_*' | sort)
((${#targets[@]})) || { echo "run-fuzzers: no fuzz targets in $build" >&2; exit 1; }

pids=()
for t in "${targets[@]}"; do
  name=$(basename "$t")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$build/artifacts/$name"
  seeds="$root/tests/fuzz/corpus/$name"
  [[ -d "$seeds" ]] || seeds=""
  echo "run-fuzzers: $name for ${seconds}s"
  "$t" -max_total_time="$seconds" -max_len=131072 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$name/" "$corpus" $seeds >"$build/$name.log" 2>&1 &
  pids+=("$!:$name")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}; name=${entry#*:}
  if wait "$pid"; then
    echo "run-fuzzers: $name passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "run-fuzzers: $name FAILED; log follows" >&2
    tail -n 60 "$build/$name.log" >&2
    failed=1
  fi
done
exit $failed
