#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the test run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" -DMARVANE_BUILD_BENCH=ON
for bench in "$root"/build/bin/bench_*; do
  [ -x "$bench" ] && "$bench" "$@"
done
