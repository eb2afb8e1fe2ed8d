#!/usr/bin/env bash
# Kills the program 20 times at random moments while it writes and edits
# complex contracts through the contract editor, then checks the database:
# PRAGMA integrity_check, no schedule row without a contract, no schedule row
# on the wrong contract, no contract without its whole schedule.
# Usage: kill_during_complex_save.sh PATH/TO/complex_save_helper
set -euo pipefail
helper="$1"
kills=20
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

"$helper" seed "$folder"
saved=0
for ((run = 1; run <= kills; run++)); do
    "$helper" save "$folder" >"$folder/saves" 2>"$folder/errors" &
    pid=$!
    # Between 0.3 and 1.2 seconds: some kills land while the editor starts,
    # some while a schedule is typed, some inside a save.
    sleep "0.$((RANDOM % 10))" && sleep 0.3
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "run $run: the program stopped by itself:" >&2
        cat "$folder/errors" >&2
        exit 1
    fi
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    saved=$((saved + $(wc -l <"$folder/saves")))
done
echo "$kills kills, $saved contracts saved or edited in between"
"$helper" check "$folder"
