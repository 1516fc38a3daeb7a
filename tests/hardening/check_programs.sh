#!/usr/bin/env bash
# Whether every program and module (every ELF file) under a folder is built hardened, read
# from the file as hardening-check reads it:
#   PIE        an ELF of type DYN (a module always is)
#   RELRO      a GNU_RELRO segment
#   BIND_NOW   bound at the start (BIND_NOW or NOW in the dynamic section)
#   STACK      __stack_chk_fail imported
#   FORTIFY    some __*_chk imported
# The last two only where the code hands the C library buffers, calling a function the
# library has a checked form of: a program that calls none (Skelmo's one return) has no
# buffer to check and, as a rule, no stack frame the protector guards.
# Prints one line per file lacking something and fails on any; fails as well when the
# folder holds no ELF file at all.
#   tests/hardening/check_programs.sh <folder> <the C library (libc.so.6)>
set -uo pipefail
FOLDER="$1"
LIBC="$2"
[ -d "$FOLDER" ] || { echo "no folder $FOLDER"; exit 1; }
[ -r "$LIBC" ] || { echo "no C library at $LIBC"; exit 1; }

# Imported (undefined) dynamic symbols, without their versions.
imports() {
  readelf --dyn-syms -W "$1" | awk '$7 == "UND" && $8 != "" { sub(/@.*/, "", $8); print $8 }' | sort -u
}
# The functions the C library has a checked form of (__memcpy_chk: memcpy).
protectable="$(readelf --dyn-syms -W "$LIBC" |
  awk '$7 != "UND" { sub(/@.*/, "", $8); if ($8 ~ /^__.+_chk$/ && $8 != "__stack_chk_fail") print $8 }' |
  sed -e 's/^__//' -e 's/_chk$//' | sort -u)"
[ -n "$protectable" ] || { echo "no checked functions found in $LIBC"; exit 1; }

status=0
files=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -tx1 | tr -d ' \n')" = 7f454c46 ] || continue
  files=$((files + 1))
  missing=()
  # Each listing is read whole into a variable and matched there: under pipefail a reader
  # that ends at its first match (grep -q) fails the pipe when the writer, still writing,
  # dies of SIGPIPE, and the check would then say the file lacks what it has.
  header="$(readelf -h "$f")"
  segments="$(readelf -lW "$f")"
  dynamic="$(readelf -dW "$f")"
  imported="$(imports "$f")"
  checked="$(awk '/^__.+_chk$/ && $0 != "__stack_chk_fail"' <<<"$imported")"
  grep -Eq '^ *Type: +DYN ' <<<"$header" || missing+=(PIE)
  grep -q ' GNU_RELRO ' <<<"$segments" || missing+=(RELRO)
  grep -Eq '\((FLAGS|FLAGS_1)\) .*\b(BIND_NOW|NOW)\b' <<<"$dynamic" || missing+=(BIND_NOW)
  if [ -n "$checked" ] || grep -qxF -f <(printf '%s\n' "$protectable") <<<"$imported"; then
    grep -qx '__stack_chk_fail' <<<"$imported" || missing+=(STACK)
    [ -n "$checked" ] || missing+=(FORTIFY)
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "${f#"$FOLDER"/}: lacks ${missing[*]}"
    status=1
  fi
done < <(find "$FOLDER" -type f -print0 | sort -z)
if [ $files -eq 0 ]; then
  echo "no program in $FOLDER"
  exit 1
fi
echo "$files programs and modules read"
exit $status
