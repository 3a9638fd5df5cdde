#!/usr/bin/env bash
# Saves pictures of the calculator's windows into the folder given (tests/shots/README.md).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
target=$(realpath -m "$1")
cd "$(dirname "$0")/.."
cmake --build build --target window_shots
build/tests/shots/window_shots "$target"
