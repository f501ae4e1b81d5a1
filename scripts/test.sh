#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (in parallel) on the
# embedded engine; then starts a throwaway PostgreSQL cluster of its own and
# runs the data-layer tests, the two-station tests and a set of end-to-end
# scripts again on the server engine. The cluster is stopped at the end, also
# when tests fail. Each run ends with ctest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
unset OSTREL_DATA OSTREL_TEST_PG

# What runs on the server engine too (ctest names).
server_tests='^(IndexedFile|IndexedFileCreateMissing|RecordLocks|Stations/StationLocks|Stations/StartedPrograms|Catalogue|OstrelData|ServerEngine|KilledLoad|ServerConnection|ServerCopy)\.'
server_tests+='|^(Stations/)?TwoStations\.|TableOpenOnAnotherStation|^TableLockRecord\.'
server_tests+='|^(UnitOfWorkFiles|UnitOfWork/UnitRefusals|Stations/UnitStations|EveryWrite/KilledUnit|UnitConnection)\.'
server_tests+='|^Killed(Issue|KitchenSend|ReceivablesSend|OrderMove|Reopen)\.'
server_tests+='|^e2e\.(access\.(login_floor|login_refusals|login_fixed_table_payment)|floor\.(escoger_mesa|plano_demo)|order\.(dividir_mesa|salir_pedido)|seats\.silla_escoger|information\.listas_demo)$'

status=0
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 600 || status=1

source "$root/scripts/test_server.sh"
trap test_server_stop EXIT
test_server_start
echo "Pruebas sobre PostgreSQL ($OSTREL_TEST_PG)"
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 600 -R "$server_tests" || status=1
exit $status
