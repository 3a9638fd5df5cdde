#!/usr/bin/env bash
# Metafile pictures are drawn by the metafile module in a child process of their own. Neither
# program links a metafile library. While the child draws the first picture of the list, when the
# viewer is first shown, the child maps them and the calculator does not. A picture whose text
# names a named pipe holds neither the start nor the viewer.
# Without the module, or with a damaged one, the calculator and its viewer show all the same,
# without a message.
source "$(dirname "$0")/lib.sh"
samples=$3
e2e_start "$1" "$2"

libraries='libQt6Svg|libemf2svg|libuemf|libwmf|metafiles\.so'
basic="Morvane 1.4 (základní režim)"
basic_pattern='^Morvane 1\.4 \(základní režim\)$'
box_pattern='^Morvane 1\.4$'
viewer_title="Ukaž zorné pole"
viewer_pattern='^Ukaž zorné pole$'

for program in Morvane.exe update.exe; do
    if ldd "$work/$program" | grep -E "$libraries" >&2; then
        echo "$program links a metafile library" >&2
        exit 1
    fi
done
[ -f "$work/metafiles.so" ] || { echo "no metafile module in the program folder" >&2; exit 1; }
"$samples" "$work/data"
mkfifo "$work/data/pipe"

# Lists the picture $1 twice, so that the viewer draws it when it is first shown (the second
# entry is the one shown first).
list_shown_first() {
    printf '%s$%s$7200\r\n%s$%s$7200\r\n;' "$1" "$1" "$1" "$1" >"$work/data/pics.dat"
}

# Whether a window whose title matches the pattern $1 is visible.
visible() {
    [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]
}

# Whether the calculator maps a metafile library.
calculator_maps_one() {
    if grep -E "$libraries" "/proc/$calculator/maps" >&2; then
        echo "$1: the calculator maps a metafile library" >&2
        return 0
    fi
    return 1
}

# Starts the calculator and waits for its window, without any box beside it; opens the viewer
# as the user does, by a click on the true field's line, and waits for it; then closes both.
# $1 names the start. With $2 = watch, the child that draws the picture is looked at while it
# runs: it must map the metafile libraries, and the calculator none of them.
start_and_close() {
    local what=$1 watch=${2:-} begin child seen= id viewer
    e2e_run Morvane.exe
    calculator=${pids[-1]}
    id=$(e2e_wait_window "$basic" "$calculator") || { echo "$what: no window" >&2; return 1; }
    if visible "$box_pattern"; then
        echo "$what: a message box at start" >&2
        return 1
    fi
    calculator_maps_one "$what" && return 1
    begin=$(date +%s%N)
    xdotool mousemove --window "$id" 100 296 click 1
    if [ "$watch" = watch ]; then
        for _ in $(seq 1 200); do
            for child in $(pgrep -P "$calculator" 2>/dev/null); do
                if grep -q 'metafiles\.so' "/proc/$child/maps" 2>/dev/null; then
                    seen=$child
                    grep -qE 'libQt6Svg' "/proc/$child/maps" &&
                        grep -qE 'libemf2svg' "/proc/$child/maps" &&
                        grep -qE 'libwmf' "/proc/$child/maps" ||
                        { echo "$what: the drawing child lacks a metafile library" >&2; return 1; }
                    calculator_maps_one "$what" && return 1
                    break 2
                fi
            done
            visible "$viewer_pattern" && break
            sleep 0.1
        done
        [ -n "$seen" ] || { echo "$what: no child drew the picture" >&2; return 1; }
    fi
    viewer=$(e2e_wait_window "$viewer_title" "$calculator") || { echo "$what: no viewer" >&2; return 1; }
    echo "$what: the viewer showed after $((($(date +%s%N) - begin) / 1000000)) ms"
    if visible "$box_pattern"; then
        echo "$what: a message box" >&2
        return 1
    fi
    calculator_maps_one "$what" && return 1
    if [ -n "$(pgrep -P "$calculator" 2>/dev/null)" ]; then
        echo "$what: a child is left behind" >&2
        return 1
    fi
    "$xtool" settle "$viewer"
    e2e_screenshot "morvane-metafiles-$(date +%s%N).png"
    "$xtool" close "$viewer"
    e2e_close "$id" "$calculator"
}

list_shown_first line.emf
start_and_close "a picture drawn until its bound" watch
list_shown_first pipe.emf
start_and_close "a picture naming a named pipe"
rm "$work/metafiles.so"
list_shown_first line.emf
start_and_close "no metafile module"
echo "no module" >"$work/metafiles.so"
start_and_close "a damaged metafile module"
echo "the metafile pictures were drawn apart and held neither the start nor the viewer"
