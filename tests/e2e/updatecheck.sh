#!/usr/bin/env bash
# The update check at start against a server that trickles its answer for a minute: the real
# Morvane.exe gives the check up at its bound, leaves no version.txt and shows its window.
# The check runs only on a machine that counts as online (a default route on an interface other
# than the loopback). On a machine without one the test runs in a network of its own that has such
# a route, where the only server is the test's own on the loopback.
has_default_route() {
    awk 'NR > 1 && $1 != "lo" && $2 == "00000000" { found = 1 } END { exit !found }' /proc/net/route
}
if ! has_default_route && [ -z "${MORVANE_E2E_OWN_NETWORK:-}" ] && [ "$(id -u)" -eq 0 ] \
    && command -v unshare >/dev/null && command -v ip >/dev/null; then
    export MORVANE_E2E_OWN_NETWORK=1
    exec unshare --net bash -c '
        ip link set lo up &&
        ip link add e2e0 type veth peer name e2e1 && ip link set e2e1 up && ip link set e2e0 up &&
        ip addr add 198.51.100.2/24 dev e2e0 && ip route add default via 198.51.100.1 dev e2e0 &&
        exec bash "$0" "$@"' "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
e2e_start "$1" "$2"
server_script=$3
bound_ms=2000

LC_ALL=C sed -i 's/^Aktualizace:0/Aktualizace:1/' "$work/config.ini"
LC_ALL=C grep -aq '^Aktualizace:1' "$work/config.ini" || { echo "config.ini asks for no check" >&2; exit 1; }

mkdir "$work/server"
(cd "$work/server" && exec python3 "$server_script" 0 trickle 60) >"$work/server/port" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 100); do
    [ -s "$work/server/port" ] && break
    sleep 0.1
done
port=$(head -n 1 "$work/server/port")
[ -n "$port" ] || { echo "the trickling server did not start" >&2; exit 1; }

export MORVANE_SERVER=http://127.0.0.1:$port
export MORVANE_DOWNLOAD_TIMEOUT_MS=$bound_ms
started=$(date +%s%N)
e2e_run Morvane.exe
calculator=${pids[-1]}
id=$(e2e_wait_window "Morvane 1.4 (základní režim)" "$calculator")
elapsed_ms=$(( ($(date +%s%N) - started) / 1000000 ))

if [ ! -s "$work/server/requests.log" ]; then
    # The machine counts as offline: there was no check to bound.
    echo "skipped: no update check was made (no network connection)"
    e2e_close "$id" "$calculator"
    exit 77
fi
[ "$(head -n 1 "$work/server/requests.log")" = "/www/morvane/download/version.txt" ] \
    || { echo "unexpected request: $(cat "$work/server/requests.log")" >&2; exit 1; }
if [ -e "$work/server/finished.log" ]; then
    echo "the window came after the server's whole answer of a minute ($elapsed_ms ms), the check's bound is $bound_ms ms" >&2
    exit 1
fi
left=$(cd "$work" && ls -a | grep -i -e '^version\.txt' || true)
[ -z "$left" ] || { echo "left in the program folder: $left" >&2; exit 1; }
e2e_close "$id" "$calculator"
echo "the check ended at its bound; the window showed after $elapsed_ms ms"
