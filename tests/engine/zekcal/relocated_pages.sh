#!/usr/bin/env bash
# ZEKCAL's start relocates few pages: every dimension-trial step starts it, and in a
# position-independent program each page of initial data holding an address (a string's
# pointer to its own characters, a table of pointers) is copied and written at every start.
# Fails when the program's relocations fall on more than <max> pages.
#   relocated_pages.sh <program> <max pages>
set -euo pipefail
pages="$(readelf -rW "$1" | while read -r offset _ type _; do
  if [[ "$type" == R_* ]]; then echo $((0x$offset / 4096)); fi
done | sort -u | wc -l)"
echo "$(basename "$1"): relocations on $pages pages (at most $2)"
[ "$pages" -gt 0 ] && [ "$pages" -le "$2" ]
