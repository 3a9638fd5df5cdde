#!/usr/bin/env bash
# The calculator on a Czech desktop (LANG=cs_CZ.UTF-8, where the C library writes numbers with a
# comma): the window shows, its lists are in Czech order ("Ch" after "H") and its fields hold the
# numbers of the first entries, decimal comma and all.
source "$(dirname "$0")/lib.sh"
locale -a 2>/dev/null | grep -ix 'cs_CZ\.utf-\?8' >/dev/null ||
    { echo "the locale cs_CZ.UTF-8 is missing (scripts/setup.sh generates it)" >&2; exit 1; }
e2e_start "$1" "$2"
unset LC_ALL LC_NUMERIC LC_COLLATE LANGUAGE
export LANG=cs_CZ.UTF-8

# Two entries each, in the order a C sort would give: in Czech the second comes first.
printf '#name=Chrom\xe1t 100/1000$D=100$F=1000$#name=Dobson 200/1250$D=200$F=1250$' >"$work/data/Dalekohledy.dat"
printf '#name=Chromatick\xfd 20 mm$f=20$u=40$#name=Huygens 12,5 mm$f=12,5$u=52$' >"$work/data/Okulary.dat"

# The text of the field that the focus reaches after $1 presses of Tab from the telescope list,
# selected with the keys as a user selects it.
field_after_tabs() {
    local id=$1 tabs=$2
    xdotool windowfocus --sync "$id"
    for _ in $(seq 1 "$tabs"); do xdotool key Tab; done
    xdotool key End shift+Home
    "$xtool" settle "$id" >&2
    "$xtool" clip
}

e2e_run Morvane.exe
calculator=${pids[-1]}
id=$(e2e_wait_window "Morvane 1.4 (základní režim)" "$calculator")
"$xtool" settle "$id"
e2e_screenshot morvane-czech-window.png

# The focus starts in the telescope list: aperture, focal length, the eyepiece list, its focal length.
aperture=$(field_after_tabs "$id" 1)
focal=$(field_after_tabs "$id" 1)
eyepiece=$(field_after_tabs "$id" 2)
if [ "$aperture $focal $eyepiece" != "200 1250 12,5" ]; then
    echo "fields after the start: D=$aperture F=$focal f=$eyepiece, expected Dobson 200/1250 and Huygens 12,5" >&2
    exit 1
fi
e2e_close "$id" "$calculator"
wait "$calculator" || { echo "the program ended with code $?" >&2; cat "$work/Morvane.exe.log" >&2; exit 1; }
echo "Czech desktop: Dobson and Huygens first, D=200 F=1250 f=12,5"
