#!/usr/bin/env bash
# Installs what the build and the tests need, by Debian package name, once.
# Idempotent: packages already present are not touched and apt-get update runs
# only when something is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-ipafont-gothic fonts-dejavu-core
  poppler-utils python3 python3-ezdxf python3-fonttools
  clang libclang-rt-14-dev
  chromium nodejs libjs-three
)

missing=()
for p in "${PACKAGES[@]}"; do
  # Read whole, then matched: under pipefail a grep -q at the end of a pipe can fail it.
  status="$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)"
  if [[ "$status" != *'install ok installed'* ]]; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
