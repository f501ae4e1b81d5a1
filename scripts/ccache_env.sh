# shellcheck shell=bash
# Sourced by the build scripts (setup.sh, test_sanitizers.sh): compiles go
# through ccache. Paths under the clone are hashed relative to it
# (CCACHE_BASEDIR) and the cache lives outside it (ccache's own default,
# ~/.cache/ccache, unless CCACHE_DIR says otherwise), so a fresh clone on the
# same machine, as CI makes, reuses what the last build compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# Objects with debug information are shared between clones too (the folder
# their debug information names may be the clone that compiled them first).
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
