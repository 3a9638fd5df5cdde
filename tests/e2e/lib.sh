# Helpers of the end-to-end tests: a private X server, programs started in a copy of the
# program folder, windows waited for by title. Everything goes into one temporary folder that the
# test removes; a picture of the screen is kept only in the folder that MORVANE_KEEP_SHOTS names.
set -euo pipefail

e2e_start() {
    program_dir=$1
    xtool=$2
    work=$(mktemp -d -t morvane-e2e-XXXXXX)
    cp -r "$program_dir"/. "$work"/
    pids=()
    # A desktop session of the test's own: its home, its settings and run-time files, and the
    # address of a session bus that is not there, so that none is started on demand.
    export HOME=$work/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
    export XDG_DATA_HOME=$HOME/.local/share XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$work/runtime
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    mkdir -p -m 700 "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
    # The server claims a free display number itself and reports it once it takes clients, so
    # tests that start at the same moment never share one server. It never resets: a reset, when
    # its last client leaves (a program or an xdotool call ending), drops a client that is just
    # connecting, and the next program would not start.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(tr -d '\n' <"$work/display")
    unset QT_QPA_PLATFORM
    for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    trap e2e_stop EXIT
}

e2e_stop() {
    for pid in "${pids[@]:-}"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]:-}"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}

# Starts a program of the folder with the folder as current folder.
e2e_run() {
    [ -x "$work/$1" ] || { echo "missing program: $1" >&2; return 1; }
    (cd "$work" && exec "./$1") >"$work/$1.log" 2>&1 &
    pids+=($!)
}

# Saves the screen as the PNG picture $1 in the folder of MORVANE_KEEP_SHOTS and says where;
# without that folder no picture is taken. (A caller first lets the program settle with
# "$xtool" settle, so that the picture shows what the program drew.)
e2e_screenshot() {
    [ -n "${MORVANE_KEEP_SHOTS:-}" ] || return 0
    mkdir -p "$MORVANE_KEEP_SHOTS"
    "$xtool" shot "$MORVANE_KEEP_SHOTS/$1" && echo "screenshot: $MORVANE_KEEP_SHOTS/$1"
}

# Waits up to 20 s for a visible window whose title is exactly $1; prints its id.
# With a process id as $2, gives up as soon as that program has ended.
e2e_wait_window() {
    local title=$1 pid=${2:-}
    for _ in $(seq 1 200); do
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before its window appeared: $title" >&2
            return 1
        fi
        for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "window not found: $title" >&2
    return 1
}

# Closes a window as its close box does and waits for the program to end.
e2e_close() {
    local id=$1 pid=$2
    "$xtool" close "$id"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "program $pid did not end" >&2
    return 1
}
