#!/usr/bin/env bash
# Installs what the project needs (only what is missing) and builds it.
# Idempotent: with everything in place it touches no package registry.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"

packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev libsqlite3-dev libpq-dev postgresql nlohmann-json3-dev libcli11-dev libspdlog-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
          cups cups-client xvfb xdotool x11-utils imagemagick)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Instalando: ${missing[*]}"
  # As root apt-get runs as it is; otherwise through sudo, which would drop
  # an exported DEBIAN_FRONTEND, so it is handed over through env.
  run=(env DEBIAN_FRONTEND=noninteractive)
  [ "$(id -u)" -ne 0 ] && run=(sudo "${run[@]}")
  "${run[@]}" apt-get update -qq
  "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Compiles go through ccache. Paths under the clone are hashed relative to it
# (CCACHE_BASEDIR) and the cache lives outside it (ccache's own default,
# ~/.cache/ccache, unless CCACHE_DIR says otherwise), so a fresh clone on the
# same machine, as CI makes, reuses what the last build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# Objects with debug information are shared between clones too (the folder
# their debug information names may be the clone that compiled them first).
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# OSTREL_WERROR=ON (scripts/test.sh sets it) builds with warnings as errors.
werror="${OSTREL_WERROR:-OFF}"
if [ ! -f "$build/build.ninja" ] || ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:.*ccache' "$build/CMakeCache.txt" \
   || ! grep -q "^OSTREL_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_WERROR="$werror" \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
log="$build/build.log"
if ! cmake --build "$build" -j "$(nproc)" >"$log" 2>&1; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$log" >&2
  echo "La compilación falló (registro completo: $log)" >&2
  exit 1
fi
