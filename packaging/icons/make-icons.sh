#!/usr/bin/env bash
# Draws the program's icon in the sizes of the desktop's icon theme from
# marvane.svg (the same drawing as lib/images/marvane-icon.png). Run it after
# changing the drawing (needs rsvg-convert, Debian package librsvg2-bin):
# packaging/icons/make-icons.sh
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" marvane.svg --output "marvane-$size.png"
done
