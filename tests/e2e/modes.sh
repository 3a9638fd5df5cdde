#!/usr/bin/env bash
# The start mode: with a "Rezim:" line other than "Rezim:1" the launcher is the visible window
# after start; with "Prepinac:1" the switch at start writes "Rezim:2" into the file.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

basic="Morvane 1.4 (základní režim)"
launcher="Morvane 1.4 (rozšířený režim)"

# config.ini as the settings window writes it: CR LF line ends, the ";" line without one.
write_config() {
    printf '[CONFIG]\r\nRezim:%s\r\nPrepinac:%s\r\nKalkulacka:/usr/bin/true\r\n\r\n[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;' \
        "$1" "$2" >"$work/config.ini"
}

# Fails when a visible window has exactly this title.
expect_not_visible() {
    local title=$1
    for _ in $(seq 1 20); do
        local found=0
        for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] && found=1
        done
        [ $found -eq 0 ] && return 0
        sleep 0.1
    done
    echo "window still visible: $title" >&2
    return 1
}

# One start: config.ini with mode $1 and switch $2; the file afterwards must read as with mode $3.
start_in() {
    local mode=$1 remember=$2 expected=$3
    write_config "$mode" "$remember"
    e2e_run Morvane.exe
    local pid=${pids[-1]}
    local id
    id=$(e2e_wait_window "$launcher" "$pid")
    expect_not_visible "$basic"
    # The start is over once the program has handled all that came before the launcher's show.
    "$xtool" settle "$id"
    e2e_screenshot "morvane-launcher-$mode-$remember.png"
    local actual
    actual=$(od -An -c "$work/config.ini")
    write_config "$expected" "$remember"
    if [ "$actual" != "$(od -An -c "$work/config.ini")" ]; then
        echo "config.ini after a start with Rezim:$mode Prepinac:$remember:" >&2
        echo "$actual" >&2
        return 1
    fi
    [ "$(sed -n 2p "$work/config.ini" | tr -d '\r')" = "Rezim:$expected" ]
    e2e_close "$id" "$pid"
    echo "Rezim:$mode Prepinac:$remember: launcher shown, config.ini reads Rezim:$expected"
}

start_in 2 1 2
start_in 3 1 2
start_in 3 0 3
echo "the launcher was the visible window after each start"
