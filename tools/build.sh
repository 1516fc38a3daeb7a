#!/usr/bin/env bash
# Configures and builds in Release into build/ (the program folder is build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${QW_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
