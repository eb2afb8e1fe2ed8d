#!/usr/bin/env bash
# Configures and builds Marvane in build/ (after installing what is missing).
# MARVANE_TARGETS, when set, names the targets to build instead of all of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
# Ninja for a new build folder; a folder configured before keeps its generator.
generator=()
if [ ! -f "$root/build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
read -r -a targets <<<"${MARVANE_TARGETS:-all}"
cmake --build "$root/build" -j"$(nproc)" --target "${targets[@]}"
