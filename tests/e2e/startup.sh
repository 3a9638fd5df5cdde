#!/usr/bin/env bash
# Starts that cannot read the mode line of config.ini: the message boxes come one at a time,
# the start-mode check's last, while the basic-mode window is on screen; answering it ends the
# program by itself, with no process left behind.
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"

basic="Morvane 1.4 (základní režim)"
box="Morvane 1.4"

# The visible windows whose title is exactly $1.
visible_ids() {
    local id
    for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
    return 0
}

# Says where the boxes $@ lie and whose boxes they are, and keeps a picture of the screen
# that shows their texts when pictures are asked for.
show_boxes() {
    local id
    for id in "$@"; do
        echo "box $id: $(xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null)," \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *-geometry //p')"
    done
    e2e_screenshot "morvane-boxes-$(date +%s%N).png"
}

# Answers the boxes of the program $1 one at a time, with Return, until it ends by itself. Each
# box must be alone on screen. Prints one line per box: "main" when the basic-mode window was on screen
# with it, else "alone".
answer_boxes() {
    local pid=$1 ids
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || return 0
        ids=($(visible_ids "$box"))
        if [ ${#ids[@]} -gt 0 ]; then
            # A box that opens inside another one would show up once the program has handled
            # what came before.
            "$xtool" settle "${ids[0]}" || true
            ids=($(visible_ids "$box"))
            if [ ${#ids[@]} -ne 1 ]; then
                echo "${#ids[@]} message boxes at once: ${ids[*]}" >&2
                show_boxes "${ids[@]}" >&2
                return 1
            fi
            if [ -n "$(visible_ids "$basic")" ]; then echo main; else echo alone; fi
            xdotool windowfocus --sync "${ids[0]}" key Return
            for _ in $(seq 1 50); do
                [ -z "$(visible_ids "$box" | grep -x "${ids[0]}")" ] && break
                sleep 0.1
            done
        fi
        sleep 0.1
    done
    echo "the program did not end" >&2
    return 1
}

# The program $1 ended with code 0.
ended() {
    local code=0
    wait "$1" || code=$?
    if [ $code -ne 0 ]; then
        echo "the program ended with code $code:" >&2
        cat "$work/Morvane.exe.log" >&2
        exit 1
    fi
}

# config.ini as shipped, with its mode line as $1 (empty: no mode line at all).
write_config() {
    printf '[CONFIG]\r\n%sPrepinac:0\r\nKalkulacka:/usr/bin/true\r\n\r\n[KONSTANTY]\r\nk1=1,5873\r\nk2=2,7\r\nk3=1000\r\n\r\n[AKTUALIZACE]\r\nAktualizace:0\r\n;' \
        "$1" >"$work/config.ini"
}

for mode_line in 'rezim:1\r\n' ' Rezim:1\r\n' ''; do
    write_config "$mode_line"
    e2e_run Morvane.exe
    seen=$(answer_boxes "${pids[-1]}")
    ended "${pids[-1]}"
    # The show's message before the window is on screen, then the start-mode check's.
    if [ "$(echo $seen)" != "alone main" ]; then
        echo "mode line '$mode_line': boxes $(echo $seen)" >&2
        exit 1
    fi
    echo "mode line '$mode_line': the show's message, the start-mode check's, the end"
done

# Without config.ini: the update check's error box first, then the show's messages (the
# telescope group's constants as it gets the focus, the show's check, the groups that its
# look-ups recompute), all before the window is on screen; the start-mode check's last.
rm -f "$work/config.ini"
e2e_run Morvane.exe
seen=($(answer_boxes "${pids[-1]}"))
ended "${pids[-1]}"
if [ ${#seen[@]} -lt 3 ] || [ "${seen[-1]}" != main ] ||
    [ -n "$(printf '%s\n' "${seen[@]:0:${#seen[@]}-1}" | grep -vx alone)" ]; then
    echo "without config.ini: boxes ${seen[*]}" >&2
    exit 1
fi
echo "without config.ini: ${#seen[@]} messages one at a time, the start-mode check's last, the end"
