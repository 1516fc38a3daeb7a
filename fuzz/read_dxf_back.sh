#!/usr/bin/env bash
# Replays the carvex seeds leaving their DXF files in a folder, then reads each back with
# ezdxf (skipped when python3-ezdxf is missing). Usage: read_dxf_back.sh TARGET SEEDS OUT
set -euo pipefail
target=$1 seeds=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
"$target" "$seeds" >/dev/null
if ! python3 -c 'import ezdxf' 2>/dev/null; then
  echo "python3-ezdxf is not installed: the DXF files are not read back"
  exit 0
fi
python3 - "$out" <<'PY'
import pathlib, sys, ezdxf
files = sorted(pathlib.Path(sys.argv[1]).glob("*.DXF"))
if not files:
    sys.exit("no DXF written")
for f in files:
    doc = ezdxf.readfile(str(f))
    n = len(list(doc.modelspace()))
    print(f"{f.name}: {n} entities")
PY
