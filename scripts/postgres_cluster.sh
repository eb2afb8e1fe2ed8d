#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL 15 cluster that listens only on a Unix
# socket in a folder of its own, for the tests that run on a database server.
#   postgres_cluster.sh start FOLDER   # prints nothing; the socket lies in FOLDER
#   postgres_cluster.sh stop FOLDER    # stops the server and removes FOLDER
# The server refuses to run as root: as root it runs as the user "nobody".
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
action="${1:-}"
folder="${2:-}"
[ -n "$action" ] && [ -n "$folder" ] || { echo "usage: $0 start|stop FOLDER" >&2; exit 2; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u nobody -- "$@"
  else
    "$@"
  fi
}

case "$action" in
start)
  [ -x "$bin/initdb" ] || { echo "PostgreSQL 15 is not installed ($bin/initdb is missing)." >&2; exit 1; }
  mkdir -p "$folder"
  chmod 755 "$folder"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$folder"
  fi
  as_owner "$bin/initdb" -D "$folder/cluster" -U marvane --auth=trust -E UTF8 --locale=C.UTF-8 \
    >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
  as_owner "$bin/pg_ctl" -D "$folder/cluster" -l "$folder/server.log" -w -t 60 \
    -o "-k $folder -c listen_addresses= -c fsync=off -c max_connections=200" start >/dev/null ||
    { cat "$folder/server.log" >&2; exit 1; }
  ;;
stop)
  if [ -d "$folder/cluster" ]; then
    as_owner "$bin/pg_ctl" -D "$folder/cluster" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$folder"
  ;;
*)
  echo "usage: $0 start|stop FOLDER" >&2
  exit 2
  ;;
esac
