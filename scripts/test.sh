#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (in parallel).
# The run ends with ctest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 600
