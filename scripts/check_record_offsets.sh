#!/usr/bin/env bash
# Form code reads a record through its header's named fields (records/*.h),
# never by counting bytes: fails, naming each line, on a numeric offset into
# a record's bytes in forms/ (`bytes().substr(1, 10)`, `bytes()[0]`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pattern='[bB]ytes\(\)[[:space:]]*(\.substr\([[:space:]]*[0-9]+[[:space:]]*,[[:space:]]*[0-9]+[[:space:]]*\)|\[[[:space:]]*[0-9]+[[:space:]]*\])'
if found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$root/forms"); then
  echo "Desplazamientos numéricos en registros (use los campos de records/):"
  echo "${found//$root\//}"
  exit 1
fi
echo "Sin desplazamientos numéricos en registros de forms/"
