#!/usr/bin/env bash
# Formats every C++ source of the project with the root .clang-format.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
git ls-files '*.cpp' '*.h' | xargs clang-format -i
