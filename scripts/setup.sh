#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing (xvfb with
# xauth, so that xvfb-run can start the calculator without a desktop), the
# desktop calculator that the shipped config.ini names (/usr/bin/galculator), and the Czech
# locale (cs_CZ.UTF-8) of the program's users, under which the tests also run.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libcurl4-openssl-dev libjpeg62-turbo-dev libemf2svg-dev libwmf-dev libexpat1-dev libpng-dev qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils fonts-dejavu-core
  python3 ca-certificates openssl locales
  galculator
)
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The Czech locale, generated from the list of locales the system keeps, so that a later
# locale-gen keeps it too.
if ! locale -a 2>/dev/null | grep -ix 'cs_CZ\.utf-\?8' >/dev/null; then
  if grep -q '^# *cs_CZ\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $sudo_cmd sed -i 's/^# *\(cs_CZ\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^cs_CZ\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'cs_CZ.UTF-8 UTF-8' | $sudo_cmd tee -a /etc/locale.gen >/dev/null
  fi
  $sudo_cmd locale-gen
fi
