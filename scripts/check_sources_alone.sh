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

# Precompiled first headers. A third-party header (an include in angle
# brackets: GoogleTest, a standard header) that opens at least four of the
# sources parsed with the same options is parsed once with those options into
# a precompiled header, which the compiler then takes for that first include
# (GoogleTest's alone is most of a small test's parse). What is checked stays
# the same: a precompiled header is exactly its header parsed with the same
# options (made from a header beside it that includes the real one by its
# path; not for a header that itself goes on with #include_next, which needs
# its place in the search), the compiler takes it only where the include
# comes before any code and the options agree, and anywhere else falls back
# on that header beside it; every include of a source's own is still read
# from the source. A header that cannot be precompiled is parsed as before.
pch="$(mktemp -d "$(cd "$build" && pwd)/sources-alone-pch.XXXXXX")"
trap 'rm -f "$jobs"; rm -rf "$pch"' EXIT
# first_group COMMAND: "group<TAB>header" when the command's source opens
# with an angle include; the group names the options (the command without
# its include folders and source) and the header.
first_group() {
  local first options angle='^#include <([^>]+)>'
  first="$(grep -m1 '^#include' "${1##* }" || true)"
  [[ "$first" =~ $angle ]] || return 0
  options="$(sed -E 's/ -I[^ ]+//g; s/ -fsyntax-only [^ ]+$//' <<<"$1")"
  printf '%s\t%s\n' "$(md5sum <<<"$options ${BASH_REMATCH[1]}" | cut -c1-12)" "${BASH_REMATCH[1]}"
}
# "group<TAB>header<TAB>folder<TAB>command" for each such job, by group.
while IFS= read -r job; do
  dir="${job%%	*}"; cmd="${job#*	}"
  group="$(first_group "$cmd")"
  [ -z "$group" ] || printf '%s\t%s\t%s\n' "$group" "$dir" "$cmd"
done <"$jobs" | sort -t $'\t' -k1,1 -s >"$pch/first.txt"
# Each group of four or more: its header found as the compiler finds it,
# the header beside the precompiled one including it, and the two made.
cut -f1 "$pch/first.txt" | uniq -c | awk '$1 >= 4 { print $2 }' >"$pch/groups.txt"
while IFS= read -r group; do
  IFS=$'\t' read -r _ header dir cmd < <(grep -m1 "^$group"$'\t' "$pch/first.txt")
  options="$(sed -E 's/ -fsyntax-only [^ ]+$//' <<<"$cmd")"
  (
    real="$(cd "$dir" && eval "$options -x c++ -E -H -o /dev/null -" <<<"#include <$header>" 2>&1 >/dev/null |
            sed -n '1s/^\. //p')"
    [ -f "$real" ] && ! grep -q '^[[:space:]]*#[[:space:]]*include_next' "$real" || exit 0
    mkdir -p "$pch/$group/$(dirname "$header")"
    printf '#include "%s"\n' "$real" >"$pch/$group/$header"
    (cd "$dir" && eval "$options -x c++-header -o $pch/$group/$header.gch $pch/$group/$header") >/dev/null 2>&1 ||
      rm -rf "${pch:?}/$group"
  ) &
done <"$pch/groups.txt"
wait
# The jobs of a group made look in its folder first.
while IFS= read -r job; do
  dir="${job%%	*}"; cmd="${job#*	}"
  group="$(first_group "$cmd")"
  if [ -n "$group" ] && [ -f "$pch/${group%%	*}/${group#*	}.gch" ]; then
    cmd="${cmd%% *} -I$pch/${group%%	*} ${cmd#* }"
  fi
  printf '%s\t%s\n' "$dir" "$cmd"
done <"$jobs" >"$pch/jobs.txt"
mv "$pch/jobs.txt" "$jobs"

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
