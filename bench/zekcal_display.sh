#!/usr/bin/env bash
# ZEKCAL's start and a dimension-trial step (ZEKCAL SPTRIAL on the example), without and with
# a display, for two ZEKCALs side by side (before and after a change), beside a program that
# does nothing (int main() { return 0; }). Runs in the build of ./test (build/, or
# QW_BUILD_DIR), not as a test:
#   bench/zekcal_display.sh <ZEKCAL before> [<ZEKCAL after>]   (after: build/bin/ZEKCAL)
# Each program runs in its own copy of the program folder (its screen module included), RUNS
# times (20 unless given), in rounds over every case so that the load of a shared machine
# falls on all alike; the wall time of each run is taken in nanoseconds around its spawn,
# its CPU time (user + system, its children's included) and its page faults (minor, the
# repeatable figure of what a start writes: relocated or first-written pages) from its
# resource use. Prints the medians, the ratios, and the Qt libraries each SPTRIAL run on the
# display loads
# (LD_DEBUG=files). The display is ZEKCAL_DISPLAY (:99 unless given): an Xvfb is started
# there for the measurement unless a server already answers. The folders are made in
# ZEKCAL_RUN_DIR when set, else in /dev/shm when there is one (else TMPDIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
RUNS="${RUNS:-20}"
SHOWN="${ZEKCAL_DISPLAY:-:99}"
BEFORE="$(realpath "$1")"
AFTER="$(realpath "${2:-$BUILD_DIR/bin/ZEKCAL}")"
BIN="$BUILD_DIR/bin"
INPUTS="$BUILD_DIR/bench/zekcal_inputs"
[ -x "$INPUTS" ] || { echo "build first (./test or tools/build.sh)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is needed" >&2; exit 2; }
if [ -n "${ZEKCAL_RUN_DIR:-}" ]; then BASE="$ZEKCAL_RUN_DIR"; mkdir -p "$BASE"
elif [ -d /dev/shm ] && [ -w /dev/shm ]; then BASE=/dev/shm; else BASE="${TMPDIR:-/tmp}"; fi
BASE="$(cd "$BASE" && pwd)"
WORK="$(mktemp -d "$BASE/zekcal_display.XXXXXX")"
XVFB_PID=
cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# A display to show on: the one named when it answers, else an Xvfb started for this run.
answers() { python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.connect("/tmp/.X11-unix/X" + sys.argv[1].lstrip(":").split(".")[0])' "$SHOWN" 2>/dev/null; }
if ! answers; then
  command -v Xvfb >/dev/null || { echo "no display at $SHOWN and no Xvfb (apt-get install xvfb)" >&2; exit 2; }
  Xvfb "$SHOWN" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do answers && break; sleep 0.1; done
  answers || { echo "Xvfb did not start at $SHOWN" >&2; exit 2; }
fi

prepare() {  # <ZEKCAL> <folder> <data set or "start">
  local dir="$2"
  mkdir -p "$dir"
  (cd "$BIN" && for f in *; do
     if [ -f "$f" ]; then cp "$f" "$dir/"; elif [ -d "$f" ] && [ "$f" != fonts ]; then cp -r "$f" "$dir/"; fi
   done)
  cp "$1" "$dir/ZEKCAL"
  if [ "$3" = start ]; then rm -f "$dir/VXMJKN.CAL"; else "$INPUTS" "$3" "$dir"; fi
}
for who in before after; do
  program="$BEFORE"; [ "$who" = after ] && program="$AFTER"
  prepare "$program" "$WORK/$who/start" start
  prepare "$program" "$WORK/$who/example" example
done
mkdir -p "$WORK/nothing"
printf 'int main() { return 0; }\n' > "$WORK/nothing/nothing.cpp"
g++ -O2 -o "$WORK/nothing/nothing" "$WORK/nothing/nothing.cpp"

PYTHONPATH="$PWD/bench" PYTHONDONTWRITEBYTECODE=1 python3 - "$WORK" "$RUNS" "$SHOWN" "$BASE" <<'PY'
import os, subprocess, sys
import paired_rounds
work, runs, shown, base_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
base = {k: v for k, v in os.environ.items()
        if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_DEBUG")}
on_display = dict(base, DISPLAY=shown)
cases = [("nothing", f"{work}/nothing", ["./nothing"], base)]
for who in ("before", "after"):
    cases += [(f"{who} start", f"{work}/{who}/start", ["./ZEKCAL"], base),
              (f"{who} SPTRIAL", f"{work}/{who}/example", ["./ZEKCAL", "SPTRIAL"], base),
              (f"{who} SPTRIAL display", f"{work}/{who}/example", ["./ZEKCAL", "SPTRIAL"], on_display)]
m = paired_rounds.measure(cases, runs)
ms = {name: v[0] for name, v in m.items()}
cpu_ms = {name: v[1] for name, v in m.items()}
flt = {name: v[2] for name, v in m.items()}

def qt_libraries(who):
    r = subprocess.run(["./ZEKCAL", "SPTRIAL"], cwd=f"{work}/{who}/example",
                       env=dict(on_display, LD_DEBUG="files"), stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, errors="replace")
    return len({l.split("file=")[1].split()[0] for l in r.stderr.splitlines()
                if "file=libQt6" in l})

head = f"{'wall(ms)':>9} {'cpu(ms)':>8} {'faults':>6}"
print(f"{'run':34} {'before':^25}   {'after':^25}   after/before")
print(f"{'':34} {head}   {head}   {'wall':>5} {'cpu':>5}")
rows = [("start, no condition file", "start"), ("SPTRIAL on the example", "SPTRIAL"),
        ("SPTRIAL on the example, display", "SPTRIAL display")]
for label, key in rows:
    b, a = f"before {key}", f"after {key}"
    print(f"{label:34} {ms[b]:9.2f} {cpu_ms[b]:8.2f} {flt[b]:6.0f}   {ms[a]:9.2f} {cpu_ms[a]:8.2f} "
          f"{flt[a]:6.0f}   {ms[a] / ms[b]:5.2f} {cpu_ms[a] / cpu_ms[b]:5.2f}")
print(f"{'a program that does nothing':34} {ms['nothing']:9.2f} {cpu_ms['nothing']:8.2f} "
      f"{flt['nothing']:6.0f}")
for who in ("before", "after"):
    print(f"{who}: start / nothing {ms[who + ' start'] / ms['nothing']:.2f}x wall, "
          f"{cpu_ms[who + ' start'] / cpu_ms['nothing']:.2f}x cpu; SPTRIAL display / without "
          f"{ms[who + ' SPTRIAL display'] / ms[who + ' SPTRIAL']:.2f}x wall, "
          f"{cpu_ms[who + ' SPTRIAL display'] / cpu_ms[who + ' SPTRIAL']:.2f}x cpu; "
          f"Qt libraries loaded by SPTRIAL on the display: {qt_libraries(who)}")
print(f"medians of {runs} runs each; folders in {base_dir}; display {shown}")
PY
