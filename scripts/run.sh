#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the calculator from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF
cmake --build build -j"$(nproc)" --target Morvane update program_folder
cd build/program
exec ./Morvane.exe
