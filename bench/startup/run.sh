#!/usr/bin/env bash
# The start-up figures of the calculator beside the bare window, in one run on one private X
# server, from a copy of the program folder:
#   - first paint, CPU time to it and peak memory at it, in rounds (calculator, bare window, the
#     bare window with one label and one button with an icon) after one warm-up round, with the
#     medians and their ratios to the bare window;
#   - the memory of the settled calculator (after its start-mode check);
#   - every window's first opening against the median of its later openings in the same program,
#     each window in programs of its own;
#   - the machine's load while it ran (the load average each second, and the processors).
#
#   bench/startup/run.sh BUILD_DIR [ROUNDS] [PROGRAMS_PER_WINDOW] [OPENINGS_PER_PROGRAM]
build=$(cd "$1" && pwd)
rounds=${2:-15}
programs=${3:-5}
openings=${4:-6}
probes=$build/bench/startup

# The private X server and the copy of the program folder, as the end-to-end tests have them.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_start "$build/program" ""
(while :; do
    cut -d' ' -f1 /proc/loadavg
    sleep 1
done) >"$work/load" &
pids+=($!)
cd "$work"

# "first paint: 123.4 ms after loading, cpu 56.7 ms, peak rss 8910 KiB" -> "123.4 56.7 8910"
first_paint() {
    "$probes/$1" | sed -n 's/^first paint: \([0-9.]*\) ms after loading, cpu \([0-9.]*\) ms, peak rss \([0-9]*\) KiB$/\1 \2 \3/p'
}

started=$(date '+%Y-%m-%d %H:%M:%S')
echo "machine: $(nproc) processors, load average at the start $(cut -d' ' -f1-3 /proc/loadavg)"
first_paint first_paint_morvane >/dev/null
first_paint first_paint_bare >/dev/null
first_paint first_paint_text_and_icon >/dev/null
for i in $(seq 1 "$rounds"); do
    echo "morvane $(first_paint first_paint_morvane)" >>rounds
    echo "bare $(first_paint first_paint_bare)" >>rounds
    echo "text_and_icon $(first_paint first_paint_text_and_icon)" >>rounds
done

windows="launcher about editor settings viewer telescope ccd exposure focalratios fields guiding doublestar
    imagesizes brightness graphs"
for i in $(seq 1 "$programs"); do
    for w in $windows; do
        OPENINGS_WINDOW=$w OPENINGS_COUNT=$openings "$probes/openings_morvane" >>openings
    done
done
echo "ran from $started to $(date '+%H:%M:%S')"

python3 - "$work" <<'EOF'
import statistics, sys, re
work = sys.argv[1]
runs = {"morvane": [], "bare": [], "text_and_icon": []}
for line in open(f"{work}/rounds"):
    name, *values = line.split()
    runs[name].append([float(v) for v in values])
med = {n: [statistics.median(r[k] for r in rs) for k in range(3)] for n, rs in runs.items()}
print(f"\n{len(runs['morvane'])} rounds, medians:     calculator     bare   ratio   label+button  ratio")
for k, (what, unit) in enumerate([("first paint", "ms"), ("CPU to the paint", "ms"), ("peak memory", "MiB")]):
    m, b, t = med["morvane"][k], med["bare"][k], med["text_and_icon"][k]
    if unit == "MiB":
        m, b, t = m / 1024, b / 1024, t / 1024
    print(f"  {what:<20} {m:8.1f} {unit:<3} {b:7.1f} {unit:<3} {m / b:5.2f}x {t:8.1f} {unit:<3} {t / b:5.2f}x")

settled = [int(x) for x in re.findall(r"^settled: peak rss (\d+)", open(f"{work}/openings").read(), re.M)]
print(f"  settled calculator peak memory {statistics.median(settled) / 1024:.1f} MiB "
      f"({statistics.median(settled) / med['bare'][2]:.2f}x the bare window at its paint)")

first, later = {}, {}
for m in re.finditer(r"^opening (\w+) (\d+): ([0-9.]+) ms$", open(f"{work}/openings").read(), re.M):
    name, n, ms = m.group(1), int(m.group(2)), float(m.group(3))
    (first if n == 0 else later).setdefault(name, []).append(ms)
print(f"\nopenings (median of {len(next(iter(first.values())))} first openings, "
      f"median of the later ones):")
print("  window        first ms  later ms   ratio")
worst = 0
for name in first:
    f, l = statistics.median(first[name]), statistics.median(later[name])
    worst = max(worst, f / l)
    print(f"  {name:<12} {f:9.1f} {l:9.1f} {f / l:6.2f}x")
print(f"  the largest ratio: {worst:.2f}x")

load = [float(x) for x in open(f"{work}/load")]
print(f"\nload average during the run: min {min(load):.1f}, median {statistics.median(load):.1f}, "
      f"max {max(load):.1f} ({len(load)} samples, one a second)")
EOF
