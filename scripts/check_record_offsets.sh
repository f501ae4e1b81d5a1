#!/usr/bin/env bash
# Form code reads a record through its header's named fields (records/*.h),
# never by counting bytes, and a document's reference (desk 2, number 8)
# through records/document_ref.h, never by cutting it by hand. Fails, naming
# each line, on:
#   - a numeric offset into a record's bytes in forms/ (`bytes().substr(1, 10)`,
#     `bytes()[0]`);
#   - in forms/ and tools/, a reference cut by hand: a `substr` on an id or a
#     reference (`id.substr(0, 2)`, `documentId.substr(...)`,
#     `reference.substr(8, 2)`), or its number or last two cut anywhere
#     (`substr(2, 8)`, `substr(8, 2)`, `substr(10, 2)`);
#   - a shown reference "DD-NNNNNNNN" built by hand: a cut from the start or a
#     desk joined to "-" (`ref.substr(0, 2) + "-" + ...`, `deskCode + "-" + next`);
#   - a date built by hand as DD/MM/YYYY (`d.substr(6, 2) + "/" + ...`): it is
#     platform::values::dateToDisplay.
# A line that joins a desk to "-" for something that is no document (a kitchen
# ticket's file name) says so: `// not a document reference`.
#
# --self-test runs the rules over tests/layers/hand_cuts/: every line there
# that ends in "rejected" must be named, and no line that ends in "accepted".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

s='[[:space:]]*'
offset="[bB]ytes\(\)$s(\.substr\($s[0-9]+$s,$s[0-9]+$s\)|\[$s[0-9]+$s\])"
idCut='\b(id|ref|reference|referencia[0-9]*|[a-z]+(Id|Ref|Reference))_?(\(\)|\))?(\.|->)substr\('
partCut="substr\($s(2$s,${s}8|8$s,${s}2|10$s,${s}2)$s\)"
shownBuilt="(substr\(${s}0$s,[^;]*\)|[dD]esk[A-Za-z0-9_]*\)?)$s\+$s\"-\"$s\+"
dateBuilt="substr\(${s}6$s,${s}2$s\)\)?$s\+$s\"/\""
exempt='// not a document reference'

# The offending lines under the folders given ("path:line:text"), offsets
# looked for under the first only.
hand_cuts() {
  local offsets="$1"
  {
    grep -rnE --include='*.cpp' --include='*.h' "$offset" "$offsets" || true
    grep -rnE --include='*.cpp' --include='*.h' -e "$idCut" -e "$partCut" -e "$shownBuilt" -e "$dateBuilt" "$@" |
      grep -vF "$exempt" || true
  } | sort -u
}

if [ "${1:-}" = "--self-test" ]; then
  fixture="$root/tests/layers/hand_cuts"
  found=$(hand_cuts "$fixture")
  status=0
  while IFS=: read -r file line text; do
    case "$text" in
      *rejected) grep -qF "$file:$line:" <<<"$found" || { echo "no se rechazó: ${file#$root/}:$line:$text"; status=1; } ;;
      *) grep -qF "$file:$line:" <<<"$found" && { echo "se rechazó: ${file#$root/}:$line:$text"; status=1; } ;;
    esac
  done < <(grep -rnE '(rejected|accepted)\)?$' "$fixture")
  [ "$status" -eq 0 ] && echo "Las reglas rechazan cada corte a mano del ejemplo y nada más"
  exit "$status"
fi

found=$(hand_cuts "$root/forms" "$root/tools")
if [ -n "$found" ]; then
  echo "Desplazamientos numéricos en registros o referencias y fechas cortadas a mano"
  echo "(use los campos de records/, records/document_ref.h y platform/values/date.h):"
  echo "${found//$root\//}"
  exit 1
fi
echo "Sin desplazamientos numéricos en registros de forms/ ni referencias o fechas cortadas a mano"
