#!/usr/bin/env bash
# Installs what is missing, builds the picture program and saves pictures of the calculator's
# windows into the folder given (tests/shots/README.md).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
target=$(realpath -m "$1")
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/setup.sh
configure_with_tests
cmake --build build -j"$(nproc)" --target window_shots program_folder
build/tests/shots/window_shots "$target"
