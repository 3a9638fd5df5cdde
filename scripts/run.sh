#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the calculator from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# The calculator needs an X display (or a Qt platform chosen by hand); without one the build
# would be in vain.
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "$0: no graphical display; set DISPLAY or use xvfb-run" >&2
    exit 1
fi
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF
cmake --build build -j"$(nproc)" --target Morvane update program_folder
cd build/program
exec ./Morvane.exe
