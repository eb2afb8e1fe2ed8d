#!/usr/bin/env bash
# Builds Marvane and runs every test; ends with CTest's summary line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root/build"
# A throwaway PostgreSQL server for the tests that run on a database server as
# well as on SQLite files (in /tmp, which the server's user can reach); stopped
# and removed however the tests end.
pg_folder="$(mktemp -d /tmp/marvane-pg.XXXXXX)"
trap '"$root/scripts/postgres_cluster.sh" stop "$pg_folder"' EXIT
"$root/scripts/postgres_cluster.sh" start "$pg_folder"
export MARVANE_TEST_PG="$pg_folder" MARVANE_TEST_PG_REQUIRED=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
