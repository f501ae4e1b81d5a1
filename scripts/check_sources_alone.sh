#!/usr/bin/env bash
# Every source of the tree must compile on its own, not only inside the
# unity build the scripts make (scripts/setup.sh, scripts/test_sanitizers.sh):
# there a source is compiled after the ones before it in its batch, and a
# name, include or `using` that only an earlier source brings in goes
# unnoticed until someone builds source by source.
#
#   bash scripts/check_sources_alone.sh [BUILD]
#
# BUILD (default: OSTREL_BUILD_DIR or build/) is a unity build folder already
# configured and built (its generated files in place); its
# compile_commands.json names each batch and the flags it compiles with.
# Each source of a batch after the first is parsed alone with those flags
# (-fsyntax-only: no code generated, no object written, nothing cached); the
# first of a batch and the sources outside batches compile alone in the build
# itself. All cores at once. Fails naming each source that does not compile
# alone, with the compiler's words.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${OSTREL_BUILD_DIR:-$root/build}}"
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
  echo "No existe $db: compile primero (bash scripts/setup.sh)" >&2
  exit 1
fi

# One job a line: "folder<TAB>command", the batch's command with its
# "-o OBJECT -c BATCH" made "-fsyntax-only SOURCE". CMake writes each entry's
# fields one a line, texts escaped as JSON.
jobs="$(mktemp)"
trap 'rm -f "$jobs"' EXIT
awk '
  function text(line) {
    sub(/^[ \t]*"[a-z]+": "/, "", line); sub(/",?[ \t]*$/, "", line)
    gsub(/\\"/, "\"", line); gsub(/\\\\/, "\\", line)
    return line
  }
  /^[ \t]*"directory": / { dir = text($0) }
  /^[ \t]*"command": /   { cmd = text($0) }
  /^[ \t]*"file": /      {
    file = text($0)
    if (file !~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) next
    n = 0
    while ((getline line < file) > 0)
      if (match(line, /^#include "[^"]+"/)) {
        source = substr(line, 11, RLENGTH - 11)
        if (n++ == 0) continue
        c = cmd
        if (!sub(/ -o [^ ]+ -c [^ ]+$/, " -fsyntax-only " source, c)) { print "?\t" file > "/dev/stderr"; exit 1 }
        print dir "\t" c
      }
    close(file)
  }' "$db" >"$jobs"

count="$(wc -l <"$jobs")"
echo "Cada fuente compilada sola: $count fuentes"
# Each job prints nothing when its source compiles, and the compiler's words
# (with the source named) when it does not; xargs then ends with 123.
if ! xargs -d '\n' -P "$(nproc)" -n 1 bash -c '
       dir="${1%%	*}"; cmd="${1#*	}"
       if ! out="$(cd "$dir" && eval "$cmd" 2>&1)"; then
         printf "No compila sola: %s\n%s\n\n" "${cmd##* }" "$out" >&2
         exit 1
       fi' _ <"$jobs"; then
  echo "Hay fuentes que no compilan solas (usan lo que otra de su lote trae): déles sus propios include o using" >&2
  exit 1
fi
