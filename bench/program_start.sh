#!/usr/bin/env bash
# The start of PLOX_V6 and of ZEKCAL from two program folders side by side (before and after
# a change of how the programs are built or linked), beside a program that does nothing
# (int main() { return 0; }). Not a test:
#   bench/program_start.sh <program folder before> [<program folder after>]   (after: build/bin)
# PLOX_V6 starts on Qt's offscreen platform up to its updater, which in the copies is a
# program answering 3 (an update is under way), so that it ends there: the libraries loaded
# and bound, the application, its settings and the splash made, the companions looked for.
# ZEKCAL starts in a folder without a condition file. Each folder is copied (without its
# fonts) into ZEKCAL_RUN_DIR when set, else /dev/shm when there is one (else TMPDIR); each
# program runs RUNS times (20 unless given), in rounds over every case so that the load of a
# shared machine falls on all alike. Prints the medians of the wall time (taken around the
# spawn), the CPU time (user + system) and the minor page faults of each.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
RUNS="${RUNS:-20}"
BEFORE="$(realpath "$1")"
AFTER="$(realpath "${2:-$BUILD_DIR/bin}")"
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }
for f in "$BEFORE" "$AFTER"; do
  [ -x "$f/PLOX_V6" ] && [ -x "$f/ZEKCAL" ] || { echo "no PLOX_V6 and ZEKCAL in $f" >&2; exit 2; }
done
if [ -n "${ZEKCAL_RUN_DIR:-}" ]; then BASE="$ZEKCAL_RUN_DIR"; mkdir -p "$BASE"
elif [ -d /dev/shm ] && [ -w /dev/shm ]; then BASE=/dev/shm; else BASE="${TMPDIR:-/tmp}"; fi
BASE="$(cd "$BASE" && pwd)"
WORK="$(mktemp -d "$BASE/program_start.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

mkdir -p "$WORK/nothing"
printf 'int main() { return 0; }\n' > "$WORK/nothing/nothing.cpp"
printf 'int main() { return 3; }\n' > "$WORK/nothing/updating.cpp"
g++ -O2 -o "$WORK/nothing/nothing" "$WORK/nothing/nothing.cpp"
g++ -O2 -o "$WORK/nothing/updating" "$WORK/nothing/updating.cpp"
for who in before after; do
  from="$BEFORE"; [ "$who" = after ] && from="$AFTER"
  dir="$WORK/$who"
  mkdir -p "$dir"
  (cd "$from" && for f in *; do
     if [ -f "$f" ]; then cp "$f" "$dir/"; elif [ -d "$f" ] && [ "$f" != fonts ]; then cp -r "$f" "$dir/"; fi
   done)
  rm -f "$dir/VXMJKN.CAL"
  cp "$WORK/nothing/updating" "$dir/Skelmo"
done

PYTHONPATH="$PWD/bench" PYTHONDONTWRITEBYTECODE=1 python3 - "$WORK" "$RUNS" "$BASE" <<'PY'
import os, sys
import paired_rounds
work, runs, base_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3]
base = {k: v for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_DEBUG", "LD_BIND_NOW")}
offscreen = dict(base, QT_QPA_PLATFORM="offscreen")
cases = [("nothing", f"{work}/nothing", ["./nothing"], base)]
for who in ("before", "after"):
    cases += [(f"{who} PLOX_V6", f"{work}/{who}", ["./PLOX_V6"], offscreen),
              (f"{who} ZEKCAL", f"{work}/{who}", ["./ZEKCAL"], base)]
m = paired_rounds.measure(cases, runs)
ms = {name: v[0] for name, v in m.items()}
cpu_ms = {name: v[1] for name, v in m.items()}
flt = {name: v[2] for name, v in m.items()}

head = f"{'wall(ms)':>9} {'cpu(ms)':>8} {'faults':>6}"
print(f"{'start':28} {'before':^25}   {'after':^25}   after/before")
print(f"{'':28} {head}   {head}   {'wall':>5} {'cpu':>5}")
for program in ("PLOX_V6", "ZEKCAL"):
    b, a = f"before {program}", f"after {program}"
    print(f"{program:28} {ms[b]:9.2f} {cpu_ms[b]:8.2f} {flt[b]:6.0f}   {ms[a]:9.2f} {cpu_ms[a]:8.2f} "
          f"{flt[a]:6.0f}   {ms[a] / ms[b]:5.2f} {cpu_ms[a] / cpu_ms[b]:5.2f}")
print(f"{'a program that does nothing':28} {ms['nothing']:9.2f} {cpu_ms['nothing']:8.2f} "
      f"{flt['nothing']:6.0f}")
print(f"medians of {runs} runs each; folders in {base_dir}")
PY
