#!/usr/bin/env bash
# The scripts build the system's own sources as a unity build (eight sources
# of a target compiled as one). Two file-local functions of one name in one
# folder would then meet: with the same parameters the build fails, but with
# different ones a call in one source can pick the other's overload without a
# word. This check fails when two sources of a folder define a function of
# the same name in their unnamed namespaces, naming both. Tests and
# benchmarks build source by source, except the test folders that ask for
# the unity build (ostrel_tests_unity), which are checked too; GoogleTest's
# printers (PrintTo), overloaded by the type they print, are left alone.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

unity_tests="$(git grep -l ostrel_tests_unity -- 'tests/*/CMakeLists.txt' | sed 's|/CMakeLists.txt$|/|' || true)"
sources() {
  git ls-files '*.cpp' | grep -vE '^(tests|bench|cmake)/'
  local folder
  for folder in $unity_tests; do git ls-files "$folder*.cpp" | grep -E "^$folder[^/]*\.cpp\$" || true; done
}

found="$(sources | while read -r file; do
  awk -v file="$file" '
    /^namespace \{$/ { local = 1; next }
    /^\}  \/\/ namespace$/ { local = 0; next }
    local && /^[A-Za-z_]/ && !/^(return|using|if|for|while|switch|case|namespace|template|struct|class|enum|constexpr [a-z:_]+ k)/ &&
    (/\)( const)? \{$/ || /[,(]$/) {
      if (match($0, /[A-Za-z_][A-Za-z0-9_]*\(/)) {
        line = $0
        # the name just before the first "(" of the line
        head = substr(line, 1, index(line, "(") - 1)
        n = split(head, words, /[ *&:]+/)
        name = words[n]
        if (name != "" && name != "PrintTo" && n > 1 && head !~ /[=-]/) {
          dir = file; sub(/\/[^\/]*$/, "", dir)
          print dir " " name " " file
        }
      }
    }' "$file"
done | sort -u | awk '{ key = $1 " " $2; files[key] = files[key] " " $3; count[key]++ }
  END { for (k in count) if (count[k] > 1) print k ":" files[k] }' | sort)"

if [ -n "$found" ]; then
  echo "Funciones locales del mismo nombre en una carpeta (se compilan juntas; renombre una):" >&2
  echo "$found" >&2
  exit 1
fi
