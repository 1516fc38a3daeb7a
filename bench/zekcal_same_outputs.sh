#!/usr/bin/env bash
# Whether two ZEKCAL programs make the same files: runs each on the data sets of
# bench/zekcal_inputs (the example, its tide trial, the rich model in its three modes, the
# four L-block shapes, and all but the tide trial again under the H30 partial factors) in
# copies of the program folder, and compares every file of the folders afterwards byte for
# byte. Only what differs from run to run is masked: the run's time in the page headers'
# second line and the folder's own path.
#   bench/zekcal_same_outputs.sh <ZEKCAL before> [<ZEKCAL after>]   (after: build/bin/ZEKCAL)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
BEFORE="$(realpath "$1")"
AFTER="$(realpath "${2:-$BUILD_DIR/bin/ZEKCAL}")"
BIN="$BUILD_DIR/bin"
INPUTS="$BUILD_DIR/bench/zekcal_inputs"
[ -x "$INPUTS" ] || { echo "build first (./test or tools/build.sh)" >&2; exit 2; }
WORK="$(mktemp -d "${TMPDIR:-/tmp}/zekcal_same.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
SETS="example example_tide rich rich0 rich1 rich2 lblock1 lblock2 lblock3 lblock4
  example_h30 rich_h30 rich0_h30 rich1_h30 rich2_h30 lblock1_h30 lblock2_h30 lblock3_h30 lblock4_h30"

run_set() {  # <program> <set> <folder>
  local dir="$3"
  mkdir -p "$dir"
  (cd "$BIN" && for f in *; do
     if [ -f "$f" ]; then cp "$f" "$dir/"; elif [ -d "$f" ] && [ "$f" != fonts ]; then cp -r "$f" "$dir/"; fi
   done)
  cp "$1" "$dir/ZEKCAL"
  "$INPUTS" "$2" "$dir"
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ./ZEKCAL >/dev/null 2>&1 || true)
  rm -f "$dir/ZEKCAL"
}

# A page's second line is "%4d%4d%4d%4d%4d%4d        <name>", VXMHSK.DAT's two numbers
# and the six of the stamp, comma-separated: the stamp is masked.
masked() {  # <file> <folder>
  sed -e "s#$2#<folder>#g" -e '2s/^\( *[0-9]\+\)\{6\}/<stamp>/' \
      -e '2s/^\( *[0-9]\+,\)\{2\}\( *[0-9]\+,\)\{6\}/<stamp>,/' "$1"
}

status=0
files=0
for s in $SETS; do
  run_set "$BEFORE" "$s" "$WORK/before/$s"
  run_set "$AFTER" "$s" "$WORK/after/$s"
  while IFS= read -r f; do
    files=$((files + 1))
    b="$WORK/before/$s/$f" a="$WORK/after/$s/$f"
    if [ ! -e "$a" ]; then echo "$s: $f only before"; status=1; continue; fi
    cmp -s "$b" "$a" && continue
    if ! cmp -s <(masked "$b" "$WORK/before/$s") <(masked "$a" "$WORK/after/$s"); then
      echo "$s: $f differs"; status=1
    fi
  done < <(cd "$WORK/before/$s" && find . -type f | sort)
  while IFS= read -r f; do
    if [ ! -e "$WORK/before/$s/$f" ]; then echo "$s: $f only after"; status=1; fi
  done < <(cd "$WORK/after/$s" && find . -type f | sort)
done
echo "$files files compared"
exit $status
