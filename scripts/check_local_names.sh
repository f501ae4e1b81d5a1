#!/usr/bin/env bash
# The scripts build the system's own sources as a unity build (eight sources
# of a target compiled as one). Two file-local functions of one name in one
# folder would then meet: with the same parameters the build fails, but with
# different ones a call in one source can pick the other's overload without a
# word. This check fails when two sources of a folder define a file-local
# function of the same name, naming both. File-local is every function
# defined in an unnamed namespace and every `static` one outside a class,
# whatever its shape: on one line or several, a template, `constexpr`,
# `inline`. Tests and benchmarks build source by source, except the test
# folders that ask for the unity build (ostrel_tests_unity), which are
# checked too; GoogleTest's printers (PrintTo) and operators, overloaded by
# the type they take, are left alone.
#
# The sources are read as C++ tokens, not lines: comments, texts and
# preprocessor lines are skipped and braces are counted, so only what stands
# at namespace level is looked at (never a class's members or a function's
# body).
#
# --self-test reads tests/layers/local_names/: every folder under refused/
# holds two sources that plant one file-local function `twice` in one form
# each, and must be refused for it; the sources of accepted/ share names
# that are no file-local functions, and must pass.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# "folder name file" for each file-local function defined in the files given.
local_functions() {
  awk '
    FNR == 1 { inBlock = 0; inRaw = ""; inDirective = 0; depth = 0; anon = 0; head = ""; parens = 0 }

    # Whether every open scope is a namespace (where functions are defined).
    function atNamespaceLevel() { return depth == 0 || kind[depth] == "namespace" || kind[depth] == "anon" }

    function opened(what) { kind[++depth] = what; if (what == "anon") anon++ }

    function closed() {
      if (depth == 0) return
      if (kind[depth] == "anon") anon--
      depth--
    }

    # The head of a definition, read at its opening brace.
    function classify(text,    open, before, n, words, name, dir, j, level) {
      gsub(/\[\[[^\]]*\]\]/, "", text)
      gsub(/[ \t]+/, " ", text); sub(/^ /, "", text); sub(/ $/, "", text)
      if (text ~ /^(inline )?namespace$/) return "anon"
      if (text ~ /^(inline )?namespace [A-Za-z_:]+$/ || text ~ /^extern ""$/) return "namespace"
      # Without its template parameters, whose "class" and defaults say nothing of it.
      if (text ~ /^template ?</) {
        level = 1
        for (j = index(text, "<") + 1; j <= length(text) && level > 0; j++) {
          if (substr(text, j, 1) == "<") level++
          else if (substr(text, j, 1) == ">") level--
        }
        text = substr(text, j); sub(/^ /, "", text)
      }
      open = index(text, "(")
      if (open == 0) return "other"
      before = substr(text, 1, open - 1)
      sub(/ $/, "", before)
      # An initialiser (a lambda among them) or a class whose base takes parentheses.
      if (before ~ /=/ || before ~ /(^| )(class|struct|union|enum)( |$)/) return "other"
      if (before !~ /[A-Za-z_][A-Za-z0-9_]*$/) return "other"
      n = split(before, words, /[ *&]+/)
      name = words[n]
      if (n < 2 || name ~ /::/ || name ~ /^operator/ || name ~ /^[A-Z][A-Z0-9_]*$/ || name == "PrintTo") return "function"
      if (anon > 0 || before ~ /(^| )static /) {
        dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
        print dir " " name " " FILENAME
      }
      return "function"
    }

    {
      line = $0
      if (inDirective) { inDirective = (line ~ /\\$/); next }
      if (!inBlock && line ~ /^[ \t]*#/) { inDirective = (line ~ /\\$/); next }
      n = length(line)
      i = 1
      if (inRaw != "") {
        # Within a raw text that began on an earlier line.
        end = index(line, inRaw)
        if (end == 0) next
        i = end + length(inRaw)
        inRaw = ""
      }
      for (; i <= n; i++) {
        c = substr(line, i, 1)
        if (inBlock) {
          if (c == "*" && substr(line, i + 1, 1) == "/") { inBlock = 0; i++ }
          continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/") break
        if (c == "/" && substr(line, i + 1, 1) == "*") { inBlock = 1; i++; continue }
        if (c == "\"") {
          # A raw text R"x(...)x" ends at its own delimiter; others at an unescaped quote.
          if (substr(line, i - 1, 1) == "R" && match(substr(line, i + 1), /^[^(]*\(/)) {
            delim = ")" substr(line, i + 1, RLENGTH - 1) "\""
            rest = substr(line, i + 1 + RLENGTH)
            end = index(rest, delim)
            if (end > 0) i = i + RLENGTH + end + length(delim) - 1
            else { inRaw = delim; i = n }
          } else {
            for (i++; i <= n && substr(line, i, 1) != "\""; i++) if (substr(line, i, 1) == "\\") i++
          }
          if (atNamespaceLevel()) head = head "\"\""
          continue
        }
        if (c == "'\''") {
          # A digit separator (100'\''000) or a character.
          if (substr(line, i - 1, 1) ~ /[0-9A-Fa-f]/ && substr(line, i + 1, 1) ~ /[0-9A-Fa-f]/ &&
              substr(line, i + 2, 1) != "'\''") continue
          for (i++; i <= n && substr(line, i, 1) != "'\''"; i++) if (substr(line, i, 1) == "\\") i++
          continue
        }
        if (!atNamespaceLevel()) {
          if (c == "{") opened("other")
          else if (c == "}") closed()
          continue
        }
        if (c == "(") parens++
        else if (c == ")") parens--
        if (parens > 0) { head = head c; continue }
        if (c == ";") { head = ""; parens = 0 }
        else if (c == "{") { opened(classify(head)); head = "" }
        else if (c == "}") { closed(); head = "" }
        else head = head c
      }
      # A macro called without a semicolon (Q_DECLARE_METATYPE(X)) heads nothing.
      if (!inBlock && atNamespaceLevel() && parens == 0 && head ~ /^[ \t]*[A-Z][A-Z0-9_]*\(.*\)[ \t]*$/) head = ""
      head = head " "
    }' "$@"
}

# "folder name: first second ..." for each name defined file-locally in more
# than one source of a folder.
clashes() {
  local_functions "$@" | sort -u |
    awk '{ key = $1 " " $2; files[key] = files[key] " " $3; count[key]++ }
      END { for (k in count) if (count[k] > 1) print k ":" files[k] }' | sort
}

if [ "${1:-}" = "--self-test" ]; then
  fixture=tests/layers/local_names
  found="$(clashes $(find "$fixture" -name '*.cpp' | sort))"
  status=0
  for folder in "$fixture"/refused/*/; do
    folder="${folder%/}"
    grep -q "^$folder twice:" <<<"$found" || { echo "no se rechazó: $folder"; status=1; }
  done
  if grep "^$fixture/accepted " <<<"$found"; then
    echo "se rechazó: $fixture/accepted"
    status=1
  fi
  [ "$status" -eq 0 ] && echo "La revisión rechaza cada par plantado y nada más"
  exit "$status"
fi

unity_tests="$(git grep -l ostrel_tests_unity -- 'tests/*/CMakeLists.txt' | sed 's|/CMakeLists.txt$|/|' || true)"
sources() {
  git ls-files '*.cpp' | grep -vE '^(tests|bench|cmake)/'
  local folder
  for folder in $unity_tests; do git ls-files "$folder*.cpp" | grep -E "^$folder[^/]*\.cpp\$" || true; done
}

found="$(clashes $(sources))"
if [ -n "$found" ]; then
  echo "Funciones locales del mismo nombre en una carpeta (se compilan juntas; renombre una):" >&2
  echo "$found" >&2
  exit 1
fi
