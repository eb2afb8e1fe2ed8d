#!/usr/bin/env bash
# Builds the Debian package of Marvane (CPack) in build/packages/ and shows
# its control fields. With --install it then installs the package on this
# machine (apt-get, as root or with sudo) and starts the installed marvane-cli.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

install=false
case "${1:-}" in
  "") ;;
  --install) install=true ;;
  *) echo "Usage: scripts/package.sh [--install]" >&2; exit 2 ;;
esac

MARVANE_TARGETS="marvane marvane-cli marvane-dbconfig" "$root/scripts/build.sh"
out="$root/build/packages"
rm -f "$out"/marvane_*.deb
(cd "$root/build" && cpack -G DEB -B "$out" >/dev/null)
package="$(ls "$out"/marvane_*.deb)"
echo "Built $package"
dpkg-deb --info "$package"

if $install; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q -o DPkg::Lock::Timeout=600 "$package"
  marvane-cli --help
fi
