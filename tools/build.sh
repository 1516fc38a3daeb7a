#!/usr/bin/env bash
# Configures and builds in Release into build/ (the program folder is build/bin).
# QW_WERROR=1 (set by .ci/run) makes every warning of the project's code an error.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
WERROR=OFF
if [ "${QW_WERROR:-0}" = 1 ]; then WERROR=ON; fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQW_WERROR="$WERROR" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
