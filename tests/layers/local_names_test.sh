#!/usr/bin/env bash
# The unity build's name check (scripts/check_local_names.sh) as the build
# runs it, over trees of its own: each folder of local_names/refused/ is
# planted in a fresh git tree beside a copy of the check, which must refuse
# it naming `twice` (the folder `untracked` is planted without `git add`);
# local_names/accepted/ planted the same way must pass, and so must this
# repository's own tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fixture="$root/tests/layers/local_names"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# plant <fixture folder>: a git tree holding the check and the folder's files
# under forms/planted/; prints the tree's path.
plant() {
  local tree="$work/$(basename "$1")"
  mkdir -p "$tree/scripts" "$tree/forms/planted"
  cp "$root/scripts/check_local_names.sh" "$tree/scripts/"
  cp "$1"/* "$tree/forms/planted/"
  git -C "$tree" init -q
  git -C "$tree" add scripts
  [ "$(basename "$1")" = untracked ] || git -C "$tree" add forms
  echo "$tree"
}

status=0
for folder in "$fixture"/refused/*/; do
  folder="${folder%/}"
  tree="$(plant "$folder")"
  if said="$(bash "$tree/scripts/check_local_names.sh" 2>&1)"; then
    echo "no se rechazó: $(basename "$folder")"
    status=1
  elif ! grep -q "^forms/planted twice:" <<<"$said"; then
    echo "se rechazó sin nombrar twice: $(basename "$folder"): $said"
    status=1
  fi
done

tree="$(plant "$fixture/accepted")"
if ! said="$(bash "$tree/scripts/check_local_names.sh" 2>&1)"; then
  echo "se rechazó: accepted: $said"
  status=1
fi
if ! said="$(bash "$root/scripts/check_local_names.sh" 2>&1)"; then
  echo "se rechazó el árbol del proyecto: $said"
  status=1
fi
[ "$status" -eq 0 ] && echo "La revisión rechaza cada par plantado y nada más"
exit "$status"
