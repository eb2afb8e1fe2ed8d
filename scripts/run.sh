#!/usr/bin/env bash
# Builds Marvane and starts it. Arguments go to the program (e.g. --data-dir DIR).
# Without a display, the program runs inside a virtual one (xvfb-run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The first build takes a few minutes: show its progress, on stderr so that the
# program's own output stays apart. Only the programs are built (the tests wait
# for scripts/test.sh), and the lines about steps with nothing to do are left
# out, so that a build that is up to date stays quiet.
if [ ! -x "$root/build/bin/marvane" ]; then
  echo "Building Marvane in build/ (the first build takes a few minutes)..." >&2
else
  echo "Bringing the build in build/ up to date..." >&2
fi
MARVANE_TARGETS="marvane marvane-cli marvane-dbconfig" "$root/scripts/build.sh" 2>&1 |
  sed -u -e '/Built target /d' -e '/Automatic MOC for target /d' >&2

program="$root/build/bin/marvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'EOF'
No display found (DISPLAY is not set): Marvane starts inside a virtual display,
where its window cannot be seen. Press Ctrl+C to stop it.
To see the window, run ./scripts/run.sh in a terminal of your desktop session,
or log in with "ssh -X" (X forwarding) and run it there, or set DISPLAY to your display.
EOF
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
echo "Starting Marvane." >&2
exec "$program" "$@"
