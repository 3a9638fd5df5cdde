#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing, and the
# desktop calculator that the shipped config.ini names (/usr/bin/galculator).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libcurl4-openssl-dev libjpeg62-turbo-dev libemf2svg-dev libwmf-dev libexpat1-dev libpng-dev qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils fonts-dejavu-core
  python3 ca-certificates openssl
  galculator
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
