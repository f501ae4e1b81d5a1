#!/usr/bin/env bash
# The sanitizer pass (scripts/test.sh runs it after the embedded run; its
# failures fail the run). Two build folders beside the normal one, built
# without NDEBUG (Debug, so the code's assertions run) and with only
# the targets the pass needs:
#   <build>-asan  address and undefined-behaviour sanitizers: the data
#                 layer's tests, the kill and fault tests of the business
#                 operations, the units of work and a set of end-to-end
#                 scripts on the station executable;
#   <build>-tsan  thread sanitizer: the data layer's concurrency tests
#                 (stations in one process and in two, record locks, units
#                 drawing at once, the checkpoint thread and forks), a
#                 program of their own over the data layer, with the data
#                 tool that loads their files.
# Embedded engine only: the server engine's own code is a thin layer over
# libpq (not instrumented), the layers above it are the ones run here, and a
# second pass against the server would not fit CI's time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"
source "$root/scripts/ccache_env.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The server run owns every throwaway cluster, its small and Spanish ones too.
unset OSTREL_DATA OSTREL_TEST_PG OSTREL_TEST_PG_ES OSTREL_TEST_PG_SMALL OSTREL_TEST_CUPS OSTREL_TEST_CUPS_OUT

# What the address pass builds and runs (ninja targets, ctest names). The
# data tool and the other-station helper come with test_platform_data. The
# documents' tests are left out: a tenth of the folder's build for five
# kills of a void, whose code the void script below runs instrumented and
# whose kills the data layer's and the other operations' kill tests cover.
asan_targets=(test_platform_data test_platform_data_stations test_forms_invoice_kills test_forms_kitchen_kills
              test_forms_line_delete_kills test_forms_closing_kills test_forms_closing_z
              test_forms_payment_kills test_forms_transfers_kills
              ostrel ostrel-data)
# ctest's expressions take at most nine groups: the names are joined
# below as plain alternatives.
asan_suites=(Catalogue Convert KilledLoad FileSafety 'IndexedFile[A-Za-z]*' LineFileTest OstrelData
             RecordLocks RecordPacking ServerEngine ServerConnection ServerCopy DataLocation DataCopy
             'UnitOfWork[A-Za-z]*' UnitConnection Stations
             # The kill and fault tests of the business operations.
             'Killed[A-Za-z]*' 'Unsure[A-Za-z]*' 'FailedRead[A-Za-z]*' 'EveryWrite/Killed[A-Za-z]*'
             'EveryPoint/Killed[A-Za-z]*' Points/ZTransferKilled)
# Login, the floor, an order, a payment with its document, the kitchen, a
# void, a table move and the cuts, end to end.
asan_scripts=(access.login_floor access.login_refusals floor.escoger_mesa order.alta_productos
              order.eliminar_renglon payment.pagar_mesa payment.impresion_fiscal kitchen.comanda_mesa
              documents.anular_documento transfers.mudar_mesa_ocupada closing.corte_x_demo
              closing.corte_z_demo)
asan_tests="$(printf '|^%s[./]' "${asan_suites[@]}")$(printf '|^e2e\\.%s$' "${asan_scripts[@]//./\\.}")"
asan_tests="${asan_tests#|}"

tsan_targets=(test_platform_data_stations ostrel-data)
tsan_tests='^Stations/|^RecordLocks[./]|^UnitOfWorkFiles[./]|^UnitOfWork/'

# Any finding ends the program that made it, with its stack: the sanitizer's
# report is the test's failure. The kill tests end their children with
# SIGKILL, which leaves no report (nor leak check) behind; a child that ends
# normally is checked as any program. Forked children of a threaded process
# start the checkpoint thread of their own (the data layer's fork handlers
# make that safe), which the thread sanitizer would otherwise refuse.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1"
# Leaks in third-party libraries only: scripts/lsan.supp.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0"

# build_sanitized FOLDER SANITIZERS LEVEL TARGET...: configures the folder
# once (again when its settings differ) and builds only the targets named at
# optimisation LEVEL, as a unity build (a few sources of a target compiled
# as one: a cold build on two cores parses the standard and Qt headers far
# fewer times; some tests stay source by source, see tests/CMakeLists.txt).
build_sanitized() {
  local dir="$1" sanitize="$2" level="$3"
  shift 3
  local werror="${OSTREL_WERROR:-ON}"
  if [ ! -f "$dir/build.ninja" ] ||
     ! grep -q "^OSTREL_SANITIZE:STRING=$sanitize\$" "$dir/CMakeCache.txt" ||
     ! grep -q "^OSTREL_WERROR:BOOL=$werror\$" "$dir/CMakeCache.txt" ||
     ! grep -q "^CMAKE_UNITY_BUILD:BOOL=ON\$" "$dir/CMakeCache.txt" ||
     ! grep -q "^CMAKE_CXX_FLAGS_DEBUG:STRING=$level -D_GLIBCXX_ASSERTIONS\$" "$dir/CMakeCache.txt"; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
          -DCMAKE_C_FLAGS_DEBUG="$level" -DCMAKE_CXX_FLAGS_DEBUG="$level -D_GLIBCXX_ASSERTIONS" \
          -DOSTREL_SANITIZE="$sanitize" -DOSTREL_WERROR="$werror" -DCMAKE_UNITY_BUILD:BOOL=ON \
          -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  fi
  local log="$dir/build.log"
  # Below the tests' priority: scripts/test.sh runs the server tests beside
  # this pass, and they must not wait on the compiler.
  if ! nice -n 10 cmake --build "$dir" -j "$(nproc)" --target "$@" >"$log" 2>&1; then
    grep -vE '^\[[0-9]+/[0-9]+\] ' "$log" >&2
    echo "La compilación con sanitizadores ($sanitize) falló (registro completo: $log)" >&2
    return 1
  fi
}

# run_sanitized FOLDER TESTS NAME: the tests named, with ctest's summary and a
# log of its own (FOLDER/ctest-NAME.log).
run_sanitized() {
  local dir="$1" tests="$2" name="$3"
  ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure --timeout 900 -R "$tests" \
        --no-tests=error --output-log "$dir/ctest-$name.log"
}

# "build" as the first argument builds both folders and runs nothing
# (scripts/test.sh starts that beside the embedded run, at the lowest
# priority, so that the cores the tests leave idle build them); the pass
# then finds them built.
build_only=0
[ "${1:-}" = build ] && build_only=1
# The address folder without optimisation: its build is the pass's largest
# cost (instrumented code at -O1 takes about three fifths longer to compile
# than at -O0), and its tests are short. The thread sanitizer is meant to
# run optimised.
asan_level=-O0
tsan_level=-O1
if ((build_only)); then
  status=0
  build_sanitized "$build-asan" address,undefined $asan_level "${asan_targets[@]}" || status=1
  build_sanitized "$build-tsan" thread $tsan_level "${tsan_targets[@]}" || status=1
  exit $status
fi

status=0
echo "Pruebas con AddressSanitizer y UndefinedBehaviorSanitizer"
if build_sanitized "$build-asan" address,undefined $asan_level "${asan_targets[@]}"; then
  run_sanitized "$build-asan" "$asan_tests" asan || status=1
else
  status=1
fi
echo "Pruebas con ThreadSanitizer"
if build_sanitized "$build-tsan" thread $tsan_level "${tsan_targets[@]}"; then
  run_sanitized "$build-tsan" "$tsan_tests" tsan || status=1
else
  status=1
fi
exit $status
