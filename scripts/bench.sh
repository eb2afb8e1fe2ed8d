#!/usr/bin/env bash
# Builds and runs every benchmark (never part of the test run). Arguments go to
# each benchmark (e.g. --portfolio=small, --benchmark_filter=...). A benchmark
# that fails is named at the end and the script then exits non-zero; the others
# still run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" -DMARVANE_BUILD_BENCH=ON
failed=()
for bench in "$root"/build/bin/bench_*; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  status=0
  "$bench" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "== $(basename "$bench") failed (exit status $status)" >&2
    failed+=("$(basename "$bench")")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "Failed benchmarks: ${failed[*]}" >&2
  exit 1
fi
