#!/usr/bin/env bash
# Runs every target of a fuzz build for a while, a few at a time and with low priority, and
# tells the runs of each; a target that finds a crash keeps its crash-* file in its folder.
#   fuzz/run-all.sh [fuzz build folder, default build-fuzz] [seconds, default 600] [at once, default 3]
#                   [only the targets whose path matches this pattern, default all]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "${1:-build-fuzz}")
seconds=${2:-600}
parallel=${3:-3}
only=${4:-.}
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-fuzz-run-XXXXXX")

run_one() {
  local target=$1 layer name seeds
  layer=$(dirname "$target")
  name=$(basename "$target")
  case $name in
    route_table_fuzzer) seeds=fuzz/platform/corpus-route ;;
    version_record_fuzzer) seeds=fuzz/platform/corpus-version ;;
    picture_fuzzer) seeds=fuzz/platform/corpus-picture ;;
    picture_file_fuzzer) seeds=fuzz/platform/corpus-picture-file ;;
    metafile_fuzzer) seeds=fuzz/platform/corpus-metafile ;;
    *) seeds=fuzz/$layer/corpus ;;
  esac
  mkdir -p "$work/$name/corpus"
  cd "$work/$name"
  if nice -n 10 "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=4096 \
      -artifact_prefix="$work/$name/" "$work/$name/corpus" "$root/$seeds" > log 2>&1; then
    echo "ok" > result
  else
    echo "FAILED" > result
  fi
}
export -f run_one
export build root seconds work

targets=$(cd "$build" && ls -1 */*_fuzzer | grep -E -- "$only")
echo "$targets" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

status=0
for target in $targets; do
  name=$(basename "$target")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)
  printf '%-32s %-7s %12s runs\n' "$name" "$(cat "$work/$name/result")" "${runs:-?}"
  [ "$(cat "$work/$name/result")" = ok ] || status=1
done
echo "logs and corpora: $work"
exit $status
