#!/usr/bin/env bash
# What a whole ZEKCAL run costs against ZEKCAL's own start, in a RAM folder and in a disk
# folder side by side. Runs in the build of ./test (build/, or QW_BUILD_DIR), not as a test:
# copies the program folder, writes the condition files of the example and of the rich test
# model (bench/zekcal_inputs), and runs ZEKCAL on each RUNS times (20 unless given) and,
# beside them, on a folder without a condition file (a run that stops at once), each under
# /usr/bin/time. The runs go in rounds (start, example, rich; RAM folder, then disk folder)
# so that the load of a shared machine falls on all alike. Prints the medians of the wall
# time, the CPU time (user + system) and the peak memory, and their ratios to the start.
# The wall time of each run is taken in nanoseconds around it (%e of /usr/bin/time counts in
# hundredths of a second, too coarse for runs of a few milliseconds).
# The RAM folder is made in /dev/shm when there is one (else TMPDIR); the disk folder under
# the build folder, or in ZEKCAL_RUN_DIR when set. On the disk every fsync is paid in full.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
RUNS="${RUNS:-20}"
BIN="$BUILD_DIR/bin"
INPUTS="$BUILD_DIR/bench/zekcal_inputs"
[ -x "$BIN/ZEKCAL" ] && [ -x "$INPUTS" ] || { echo "build first (./test or tools/build.sh)" >&2; exit 2; }

if [ -d /dev/shm ] && [ -w /dev/shm ]; then RAM_BASE=/dev/shm; else RAM_BASE="${TMPDIR:-/tmp}"; fi
DISK_BASE="${ZEKCAL_RUN_DIR:-$BUILD_DIR/zekcal_run}"
mkdir -p "$DISK_BASE"
DISK_BASE="$(cd "$DISK_BASE" && pwd)"
RAM="$(mktemp -d "$RAM_BASE/zekcal_run.XXXXXX")"
DISK="$(mktemp -d "$DISK_BASE/zekcal_run.XXXXXX")"
trap 'rm -rf "$RAM" "$DISK"' EXIT
CASES="start example rich"

# A copy of the program folder per case: the data files and ZEKCAL (the report faces and
# the other programs are not needed).
prepare() {
  local dir="$1/$2"
  mkdir -p "$dir"
  (cd "$BIN" && for f in *; do
     if [ -f "$f" ]; then cp "$f" "$dir/"; elif [ -d "$f" ] && [ "$f" != fonts ]; then cp -r "$f" "$dir/"; fi
   done)
  if [ "$2" = start ]; then rm -f "$dir/VXMJKN.CAL"; else "$INPUTS" "$2" "$dir"; fi
}

# One run in the folder, one line added to out: "<wall ns> <cpu s> <peak KiB>". The CPU time
# (user + system, to the millisecond) is bash's of the run and of /usr/bin/time around it,
# which takes the peak memory.
measure() {
  local dir="$1" out="$2" t0 t1 cpu
  t0=$(date +%s%N)
  cpu=$( { TIMEFORMAT='%3U %3S'; time (cd "$dir" && QT_QPA_PLATFORM=offscreen \
           /usr/bin/time -f "%M" -o "$RAM/time.txt" ./ZEKCAL >/dev/null 2>&1 || true); } 2>&1 )
  t1=$(date +%s%N)
  echo "$((t1 - t0)) $cpu $(tail -1 "$RAM/time.txt")" | awk '{print $1, $2 + $3, $4}' >> "$out"
}

median() {  # of one column of a measure file
  awk -v c="$2" '{print $c}' "$1" | sort -g |
    awk '{a[NR] = $1} END {printf "%.6f\n", (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

for where in "$RAM" "$DISK"; do
  for c in $CASES; do prepare "$where" "$c"; : > "$where/$c.txt"; done
done
for _ in $(seq "$RUNS"); do
  for where in "$RAM" "$DISK"; do
    for c in $CASES; do measure "$where/$c" "$where/$c.txt"; done
  done
done

# wall ms, cpu ms, peak KiB and the three ratios of one case in one folder.
figures() {
  local where="$1" c="$2"
  local ns cpu kib s_ns s_cpu s_kib
  ns=$(median "$where/$c.txt" 1); cpu=$(median "$where/$c.txt" 2); kib=$(median "$where/$c.txt" 3)
  s_ns=$(median "$where/start.txt" 1); s_cpu=$(median "$where/start.txt" 2); s_kib=$(median "$where/start.txt" 3)
  awk -v ns="$ns" -v cpu="$cpu" -v kib="$kib" -v sn="$s_ns" -v sc="$s_cpu" -v sk="$s_kib" 'BEGIN {
    printf "%9.1f %8.1f %9.0f %6.2f %6.2f %6.2f", ns / 1e6, cpu * 1000, kib, ns / sn,
           (sc > 0 ? cpu / sc : 0), kib / sk }'
}

printf '%-26s %-50s   %s\n' "" "RAM folder" "disk folder"
head='wall(ms)  cpu(ms) peak(KiB) x wall  x cpu x peak'
printf '%-26s %-50s   %s\n' "run" "$head" "$head"
for c in $CASES; do
  label=$c; [ "$c" = start ] && label="start, no condition file"
  printf '%-26s %s   %s\n' "$label" "$(figures "$RAM" "$c")" "$(figures "$DISK" "$c")"
done
echo "medians of $RUNS runs each; RAM folder in $RAM_BASE, disk folder in $DISK_BASE"
