#!/usr/bin/env bash
# Configures and builds Marvane in build/ (after installing what is missing).
# MARVANE_TARGETS, when set, names the targets to build instead of all of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
read -r -a targets <<<"${MARVANE_TARGETS:-all}"
cmake --build "$root/build" -j"$(nproc)" --target "${targets[@]}"
