#!/usr/bin/env bash
# Installs the Debian packages Marvane needs, only those that are missing.
# Quiet when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev
  libbenchmark-dev
  xvfb xauth
  libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils
  libfinance-qif-perl
  libqt6sql6-psql postgresql-15
  desktop-file-utils appstream dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the Debian packages Marvane needs (this can take several minutes): ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
