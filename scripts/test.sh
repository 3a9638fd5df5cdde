#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests; then checks that the tests
# left the home folder as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
bash scripts/setup.sh
configure_with_tests
cmake --build build -j"$(nproc)"

# Every file and folder of the home folder with its kind, size and time of change, but for this
# repository, the temporary folder and the folder of kept pictures, where they lie inside it.
home_listing() {
    local skip=() folder
    for folder in "$PWD" "${TMPDIR:-/tmp}" "${MORVANE_KEEP_SHOTS:-}"; do
        [ -n "$folder" ] && skip+=(-path "$(realpath -m "$folder")" -prune -o)
    done
    find "$(realpath "$HOME")" -xdev "${skip[@]}" -printf '%P\t%y\t%s\t%T@\n' 2>/dev/null | LC_ALL=C sort
}
home=""
[ -n "${HOME:-}" ] && [ -d "$HOME" ] && home=$(home_listing)
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300 --no-tests=error || status=$?
if [ -n "$home" ] && [ "$home" != "$(home_listing)" ]; then
    echo "the tests changed the home folder $HOME:" >&2
    diff <(echo "$home") <(home_listing) >&2 || true
    exit 1
fi
exit $status
