#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers (build-fuzz/) and runs
# each on its corpus for SECONDS (default 60), all targets in parallel, each in fork mode.
# Fails on a crash, a sanitizer report, a timeout or running out of memory, printing the
# input that did it. The checked-in seeds are read, never changed: new inputs go to
# build-fuzz/corpus/<target>/.
#   tools/fuzz.sh                  every target for 60 s
#   tools/fuzz.sh 600 tj3 ksb      two targets for 10 minutes
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
BUILD_DIR="${QW_FUZZ_BUILD_DIR:-build-fuzz}"
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(tj3 shape_file condition_file settings anchor_catalogue revuri_dat ksb viewer_page
           carvex_plot result_file tsunami_result trial_result hsk_table sbb sliding_inputs
           kh_bearing fai_chart)
  TARGETS+=(summary_files floating_inputs trial_settings)
  TARGETS+=(old_data_set morvane_wall)
fi
JOBS_EACH="${QW_FUZZ_JOBS:-1}"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQW_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 1
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${TARGETS[@]/#/fuzz_}" >/dev/null || {
  cmake --build "$BUILD_DIR" -j 1 --target "${TARGETS[@]/#/fuzz_}" 2>&1 | tail -40
  exit 1
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for t in "${TARGETS[@]}"; do
  work="$BUILD_DIR/corpus/$t" art="$BUILD_DIR/artifacts/$t"
  mkdir -p "$work" "$art"
  rm -f "$art"/*
  (
    cd "$BUILD_DIR/artifacts/$t" &&
    "../../fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -fork="$JOBS_EACH" -timeout=10 \
      -rss_limit_mb=2048 -max_len=65536 -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
      -artifact_prefix="./" "../../corpus/$t" "../../../tests/fuzz/$t" >"../$t.log" 2>&1
  ) &
  pids+=($!)
done
status=0
for i in "${!TARGETS[@]}"; do
  t="${TARGETS[$i]}"
  wait "${pids[$i]}"
  rc=$?
  art="$BUILD_DIR/artifacts/$t"
  if [ $rc -ne 0 ] || compgen -G "$art/*" >/dev/null; then
    status=1
    echo "fuzz: $t FAILED (exit $rc); the log ends:"
    tail -40 "$BUILD_DIR/artifacts/$t.log"
    for f in "$art"/*; do
      [ -f "$f" ] || continue
      echo "fuzz: $t input $f (base64):"
      base64 "$f" | awk 'NR <= 40'  # awk reads it all: no SIGPIPE under pipefail
    done
  else
    echo "fuzz: $t passed ($(grep -o 'cov: [0-9]*' "$BUILD_DIR/artifacts/$t.log" | tail -1))"
  fi
done
exit $status
