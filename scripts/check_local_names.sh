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
# A file-local function beside an ordinary one of the same name in another
# source of the folder counts too (compiled as one, a call may reach either),
# and so does one a macro makes: a macro (of the file or of a header) called
# at namespace level is read as its expansion. The sources are the tree's as
# it stands, files not yet added to git among them.
#
# tests/layers/local_names_test.sh plants a pair of each shape in a tree of
# its own and expects the check to refuse it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# "folder name file local|extern" for each function defined at namespace
# level in the .cpp files given: file-local (in an unnamed namespace or
# `static`) or ordinary. Headers among the files are read for their macros
# only: a macro called at namespace level is read as what it expands to.
local_functions() {
  awk '
    BEGIN { inBlock = 0; inRaw = ""; inDirective = 0 }
    FNR == 1 { inBlock = 0; inRaw = ""; inDirective = 0; depth = 0; anon = 0; head = ""; parens = 0; define = ""
               header = (FILENAME ~ /\.h$/) }

    # Whether every open scope is a namespace (where functions are defined).
    function atNamespaceLevel() { return depth == 0 || kind[depth] == "namespace" || kind[depth] == "anon" }

    function opened(what) { kind[++depth] = what; if (what == "anon") anon++ }

    function closed() {
      if (depth == 0) return
      if (kind[depth] == "anon") anon--
      depth--
    }

    # A #define, its continuation lines joined: function-like macros with
    # their parameters, object-like ones with none.
    function defineMacro(text,    name, params, body) {
      sub(/^[ \t]*#[ \t]*define[ \t]+/, "", text)
      if (!match(text, /^[A-Za-z_][A-Za-z0-9_]*/)) return
      name = substr(text, 1, RLENGTH); text = substr(text, RLENGTH + 1)
      params = ""
      if (substr(text, 1, 1) == "(") {
        params = substr(text, 2, index(text, ")") - 2)
        text = substr(text, index(text, ")") + 1)
        gsub(/[ \t]/, "", params)
        if (params == "") params = " "
      }
      macroParams[name] = params; macroBody[name] = text
    }

    # The expansion of the macro call `call` ("NAME(a, b)" or "NAME"); "" when
    # it is no call of a macro known.
    function expand(call,    name, args, n, list, level, j, c, word, body, k, param, out) {
      sub(/^[ \t]+/, "", call); sub(/[ \t;]+$/, "", call)
      if (!match(call, /^[A-Za-z_][A-Za-z0-9_]*/)) return ""
      name = substr(call, 1, RLENGTH); args = substr(call, RLENGTH + 1); sub(/^[ \t]+/, "", args)
      if (!(name in macroBody)) return ""
      if (macroParams[name] == "") return args == "" ? macroBody[name] : ""
      if (args !~ /^\(.*\)$/) return ""
      args = substr(args, 2, length(args) - 2)
      # The arguments, split at the commas outside parentheses.
      n = 1; list[1] = ""; level = 0
      for (j = 1; j <= length(args); j++) {
        c = substr(args, j, 1)
        if (c == "(" || c == "<" || c == "{") level++
        else if (c == ")" || c == ">" || c == "}") level--
        if (c == "," && level == 0) { list[++n] = ""; continue }
        list[n] = list[n] c
      }
      k = split(macroParams[name], params, ",")
      body = macroBody[name]; out = ""
      # Each word of the body that names a parameter becomes its argument.
      while (match(body, /[A-Za-z_][A-Za-z0-9_]*/)) {
        word = substr(body, RSTART, RLENGTH)
        out = out substr(body, 1, RSTART - 1)
        for (j = 1; j <= k; j++) if (params[j] == word) { param = list[j]; gsub(/^[ \t]+|[ \t]+$/, "", param); word = param; break }
        out = out word
        body = substr(body, RSTART + RLENGTH)
      }
      out = out body
      gsub(/[ \t]*##[ \t]*/, "", out)
      gsub(/#[A-Za-z_][A-Za-z0-9_]*/, "\"\"", out)
      return out
    }

    # The head of a definition, read at its opening brace.
    function classify(text,    open, before, n, words, name, dir, j, level) {
      gsub(/\[\[[^\]]*\]\]/, "", text)
      # decltype(auto) and decltype(expression) stand for a type.
      gsub(/decltype[ \t]*\([^()]*\)/, "auto", text)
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
      if (!header) {
        dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
        print dir " " name " " FILENAME " " ((anon > 0 || before ~ /(^| )static /) ? "local" : "extern")
      }
      return "function"
    }

    # A macro call standing alone at namespace level, read as its expansion.
    function expandHead(    expansion) {
      if (calls > 16) return 0
      expansion = expand(head)
      if (expansion == "") return 0
      head = ""
      calls++
      scan(expansion)
      calls--
      return 1
    }

    # Reads one line of C++ (or a macro expansion) at the current depth.
    function scan(line,    n, i, c, end, rest, delim) {
      n = length(line)
      i = 1
      if (inRaw != "") {
        # Within a raw text that began on an earlier line.
        end = index(line, inRaw)
        if (end == 0) return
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
        if (c == ";") { if (!expandHead()) head = ""; parens = 0 }
        else if (c == "{") { opened(classify(head)); head = "" }
        else if (c == "}") { closed(); head = "" }
        else head = head c
      }
      # A macro called without a semicolon: its expansion, or (a macro of
      # elsewhere, Q_DECLARE_METATYPE(X)) nothing.
      if (!inBlock && atNamespaceLevel() && parens == 0 && head ~ /^[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*(\(.*\))?[ \t]*$/)
        if (!expandHead() && head ~ /^[ \t]*[A-Z][A-Z0-9_]*\(.*\)[ \t]*$/) head = ""
      head = head " "
    }

    {
      line = $0
      if (inDirective) {
        if (define != "") define = define " " line
        inDirective = (line ~ /\\$/)
        if (!inDirective && define != "") { gsub(/\\/, " ", define); defineMacro(define); define = "" }
        next
      }
      if (!inBlock && line ~ /^[ \t]*#/) {
        inDirective = (line ~ /\\$/)
        if (line ~ /^[ \t]*#[ \t]*define[ \t]/) {
          define = line
          if (!inDirective) { defineMacro(define); define = "" }
        }
        next
      }
      if (header) next
      scan(line)
    }' "$@"
}

# "folder name: first second ..." for each name a source of a folder defines
# file-locally while another source of that folder defines it too (file-locally
# or not): compiled as one, a call in either may reach the other.
clashes() {
  local_functions "$@" | sort -u |
    awk '{ key = $1 " " $2; if (!((key, $3) in seen)) { seen[key, $3] = 1; files[key] = files[key] " " $3; count[key]++ }
           if ($4 == "local") local[key] = 1 }
      END { for (k in count) if (count[k] > 1 && (k in local)) print k ":" files[k] }' | sort
}

# The files of the tree as they stand: those git tracks and those it does
# not ignore, added or not.
tree_files() {
  git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
    awk '{ if ((getline unused < $0) >= 0) print; close($0) }'  # a file deleted but not yet from git is gone
}

unity_tests="$(tree_files 'tests/*/CMakeLists.txt' | xargs -r grep -l ostrel_tests_unity | sed 's|/CMakeLists.txt$|/|' || true)"
sources() {
  tree_files '*.h' | grep -vE '^(tests|bench|cmake)/' || true
  tree_files '*.cpp' | grep -vE '^(tests|bench|cmake)/' || true
  local folder
  for folder in $unity_tests; do tree_files "$folder*.cpp" | grep -E "^$folder[^/]*\.cpp\$" || true; done
}

found="$(clashes $(sources))"
if [ -n "$found" ]; then
  echo "Funciones locales del mismo nombre en una carpeta (se compilan juntas; renombre una):" >&2
  echo "$found" >&2
  exit 1
fi
