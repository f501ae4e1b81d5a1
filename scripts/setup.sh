#!/usr/bin/env bash
# Installs what the project needs (only what is missing) and builds it.
#
#   bash scripts/setup.sh            everything: the station, the tools, the
#                                    tests and benchmarks, with what the tests
#                                    use (a PostgreSQL server, Xvfb,
#                                    xdotool, ImageMagick)
#   bash scripts/setup.sh --station  a station computer: the build tools and
#                                    libraries, the PostgreSQL client library
#                                    and CUPS (the scheduler and its client,
#                                    for the computer's own printers); builds
#                                    the station, the data tool and the
#                                    stand-ins the station starts
#
# Both configure the build folder alike (warnings as errors unless
# OSTREL_WERROR=OFF, the same build type, ccache), so either reuses what the
# other compiled. Idempotent: with everything in place it touches no package
# registry and prints nothing. The data server's own set-up is
# scripts/setup_server.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"

station_only=0
case "${1:-}" in
  "") ;;
  --station) station_only=1 ;;
  *) echo "uso: bash scripts/setup.sh [--station]" >&2; exit 2 ;;
esac

# What a station computer builds and prints with. The build always
# configures the tests too, so GoogleTest's headers come along (a few MB).
# A receipt or kitchen printer on the computer itself needs the scheduler
# (package cups: cupsd, started by the system, and the usb and socket
# backends), not only the client programs lp and lpadmin.
packages=(cmake ninja-build g++ pkg-config ccache
          qt6-base-dev libsqlite3-dev libpq-dev nlohmann-json3-dev libcli11-dev libspdlog-dev libgtest-dev
          fonts-dejavu-core fonts-liberation2 cups cups-client)
# What the tests and benchmarks add: their own PostgreSQL cluster (and
# print scheduler, of the same cups) and X server, and the tools that drive
# and read real windows; a connection pooler (pgbouncer) the pooler test
# puts in front of that cluster, and the locales the Spanish-language
# cluster's locale is made from.
((station_only)) || packages+=(libbenchmark-dev postgresql pgbouncer locales xvfb xdotool x11-utils imagemagick)

source "$root/scripts/apt_install.sh"
installed=0
apt_install_missing "${packages[@]}" && installed=1

source "$root/scripts/ccache_env.sh"
# One setting for every build of the folder (scripts/run.sh and
# scripts/test.sh alike): a change of it recompiles everything.
werror="${OSTREL_WERROR:-ON}"
# Configured again when the settings differ, or when packages were just
# installed (the benchmarks, found only once their library is there).
# The system's own sources build as a unity build (eight of a target's
# sources compiled as one; some test folders source by source, see
# tests/CMakeLists.txt): compiled cold, they take about a quarter of the CPU. A folder configured by hand builds
# source by source unless it asks for -DCMAKE_UNITY_BUILD=ON.
if ((installed)) || [ ! -f "$build/build.ninja" ] ||
   ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:.*ccache' "$build/CMakeCache.txt" ||
   ! grep -q "^OSTREL_WERROR:BOOL=$werror\$" "$build/CMakeCache.txt" ||
   ! grep -q '^CMAKE_UNITY_BUILD:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "Configurando la compilación en $build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_WERROR="$werror" \
        -DCMAKE_UNITY_BUILD:BOOL=ON -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
# A station needs the station (which brings the stand-ins it starts) and the
# data tool; everything else is for developers and CI.
targets=()
((station_only)) && targets=(--target ostrel ostrel-data)
log="$build/build.log"
# The build's progress, a line at every tenth of its steps, once there is
# something to build: the whole of what it says goes to the log.
progress() {
  awk -v logfile="$log" '
    { print > logfile; fflush(logfile) }
    /Re-checking globbed directories/ { next }
    match($0, /^\[[0-9]+\/[0-9]+\] /) {
      split(substr($0, 2, RLENGTH - 3), n, "/")
      if (!started) { printf "Compilando (registro: %s)\n", logfile; started = 1 }
      tenth = int(10 * n[1] / n[2])
      if (tenth > shown) { shown = tenth; printf "  %d%% (%d de %d)\n", 10 * tenth, n[1], n[2]; fflush() }
    }'
}
if ! cmake --build "$build" -j "$(nproc)" "${targets[@]}" 2>&1 | progress; then
  grep -vE '^\[[0-9]+/[0-9]+\] ' "$log" >&2
  echo "La compilación falló (registro completo: $log)" >&2
  exit 1
fi
