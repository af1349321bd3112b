#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
# The fuzz targets need clang, its sanitizer and libFuzzer run-times (libclang-rt-14-dev) and
# llvm-symbolizer (llvm) for readable stack traces. librsvg draws the atlases' vector pictures.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev librsvg2-dev libglib2.0-dev
  nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  clang libclang-rt-14-dev llvm
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
