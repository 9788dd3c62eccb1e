#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only when one is missing.
# Idempotent and quiet when everything is present. Every system package the project uses is listed here.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake pkg-config clang
  # engine libraries
  libsqlite3-dev libssl-dev nlohmann-json3-dev libcurl4-openssl-dev
  libbullet-dev librecast-dev
  # prices formatted in the locale of their currency
  libicu-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev
  fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  libmcrypt-dev
  xvfb xauth libgl1-mesa-dri
  # content tools (scripts/content): SVG rasterizer for icons and textures
  librsvg2-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
