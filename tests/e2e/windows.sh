#!/usr/bin/env bash
# Both programs start and show their first window; closing it ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

e2e_run Morvane.exe
calculator=${pids[-1]}
id=$(e2e_wait_window "Morvane 1.4 (základní režim)" "$calculator")
"$xtool" settle "$id"
e2e_screenshot morvane-basic-window.png
e2e_close "$id" "$calculator"

e2e_run update.exe
wizard=${pids[-1]}
id=$(e2e_wait_window "Aktualizace pro Morvane" "$wizard")
e2e_close "$id" "$wizard"
echo "both programs showed their windows and ended"
