#!/usr/bin/env bash
# What a whole ZEKCAL run costs against ZEKCAL's own start. Runs in the build of ./test
# (build/, or QW_BUILD_DIR), not as a test: copies the program folder, writes the
# condition files of the example and of the rich test model (bench/zekcal_inputs), runs
# ZEKCAL on each RUNS times (20 unless given) and, beside them, on a folder without a
# condition file (a run that stops at once), each under /usr/bin/time -f "%e %M". Prints
# the medians of the wall time and the peak memory and the two ratios against the start.
# %e counts in hundredths of a second, too coarse for runs of a few milliseconds, so the
# wall time of each run is also taken in nanoseconds around it; the ratios use that.
# The folders are made in /dev/shm when there is one (else TMPDIR, or ZEKCAL_RUN_DIR when
# set): ZEKCAL writes its tables and result files atomically, and on a shared disk the
# fsync of each would be what the figures measure.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
RUNS="${RUNS:-20}"
BIN="$BUILD_DIR/bin"
INPUTS="$BUILD_DIR/bench/zekcal_inputs"
[ -x "$BIN/ZEKCAL" ] && [ -x "$INPUTS" ] || { echo "build first (./test or tools/build.sh)" >&2; exit 2; }

BASE="${ZEKCAL_RUN_DIR:-}"
if [ -z "$BASE" ]; then
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then BASE=/dev/shm; else BASE="${TMPDIR:-/tmp}"; fi
fi
WORK="$(mktemp -d "$BASE/zekcal_run.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

# A copy of the program folder per case: the data files and ZEKCAL (the report faces and
# the other programs are not needed).
prepare() {
  local dir="$WORK/$1"
  mkdir -p "$dir"
  (cd "$BIN" && for f in *; do
     if [ -f "$f" ]; then cp "$f" "$dir/"; elif [ -d "$f" ] && [ "$f" != fonts ]; then cp -r "$f" "$dir/"; fi
   done)
  echo "$dir"
}

# RUNS runs in the folder; one line per run: "<elapsed s> <peak KiB> <wall ns>".
measure() {
  local dir="$1" out="$2"
  : > "$out"
  for _ in $(seq "$RUNS"); do
    local t0 t1
    t0=$(date +%s%N)
    (cd "$dir" && QT_QPA_PLATFORM=offscreen /usr/bin/time -f "%e %M" -o "$WORK/time.txt" \
       ./ZEKCAL >/dev/null 2>&1) || true
    t1=$(date +%s%N)
    echo "$(cat "$WORK/time.txt" | tail -1) $((t1 - t0))" >> "$out"
  done
}

median() {  # of one column of a measure file
  awk -v c="$2" '{print $c}' "$1" | sort -g |
    awk '{a[NR] = $1} END {printf "%.3f\n", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

start_dir=$(prepare start)
rm -f "$start_dir/VXMJKN.CAL"
measure "$start_dir" "$WORK/start.txt"
s_e=$(median "$WORK/start.txt" 1); s_m=$(median "$WORK/start.txt" 2); s_ns=$(median "$WORK/start.txt" 3)
printf '%-26s %8s %10s %10s %8s %8s\n' "run" "time(s)" "wall(ms)" "peak(KiB)" "x time" "x peak"
printf '%-26s %8s %10.2f %10.0f %8s %8s\n' "start, no condition file" "$s_e" "$(echo "$s_ns / 1000000" | bc -l)" "$s_m" "1" "1"

for c in example rich; do
  dir=$(prepare "$c")
  "$INPUTS" "$c" "$dir"
  measure "$dir" "$WORK/$c.txt"
  e=$(median "$WORK/$c.txt" 1); m=$(median "$WORK/$c.txt" 2); ns=$(median "$WORK/$c.txt" 3)
  printf '%-26s %8s %10.2f %10.0f %8.2f %8.2f\n' "$c" "$e" "$(echo "$ns / 1000000" | bc -l)" "$m" \
    "$(echo "$ns / $s_ns" | bc -l)" "$(echo "$m / $s_m" | bc -l)"
done
echo "medians of $RUNS runs each, in $BASE"
