#!/usr/bin/env bash
# Installs what is missing, builds, checks that form code reads records by
# their named fields and that no two sources of a folder define file-local
# functions of one name (scripts/check_local_names.sh), that every source
# compiles on its own, not only in its unity batch
# (scripts/check_sources_alone.sh: in the background at the lowest priority
# while the tests run, most of which wait on processes, the X server and the
# data server rather than compute; its words are printed at the end and
# kept in build/sources-alone.log), starts a throwaway
# CUPS scheduler of its own (scripts/test_spooler.sh) and runs every test
# (in parallel) on the embedded engine, the station in real windows on a
# virtual X server among them (scripts/test_real_window.sh, skipped without
# Xvfb and xdotool); then starts a throwaway PostgreSQL cluster of its own
# and runs the data-layer tests, the two-station tests and a set of
# end-to-end scripts again on the server engine, beside the sanitizer pass
# (scripts/test_sanitizers.sh: builds of their own with the address,
# undefined-behaviour and thread sanitizers, whose builds start beside the
# embedded run at the lowest priority): the server tests wait on the
# server, on killed sessions and on lost connections more than they compute,
# and the sanitizer builds fill the cores meanwhile; the server run's words
# are printed once the sanitizer pass ends. The scheduler and the cluster
# are stopped at the end, also when tests fail. Each run ends with ctest's
# summary and keeps its own log (build/ctest-embedded.log,
# build/ctest-server.log, and the sanitizer folders' build-asan/ctest-asan.log
# and build-tsan/ctest-tsan.log).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OSTREL_BUILD_DIR:-$root/build}"
OSTREL_WERROR="${OSTREL_WERROR:-ON}" bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# A breach of the data layer's rules (a unit waiting for a record lock with
# its write turn taken, a write no unit covers) ends the test that made it,
# stations started by the end-to-end scripts included.
export OSTREL_STRICT_CHECKS=1
unset OSTREL_DATA OSTREL_TEST_PG OSTREL_TEST_CUPS OSTREL_TEST_CUPS_OUT

# What runs on the server engine too (ctest names).
# A parameterised test's name goes on from its prefix with a slash.
server_tests='^(IndexedFile|IndexedFileCreateMissing|IndexedFileHandles|RecordLocks|Stations/StationLocks|Stations/StartedPrograms|Catalogue|OstrelData|ServerEngine|KilledLoad|ServerConnection|ServerCopy|SecondComputer)[./]'
server_tests+='|^(Stations/)?TwoStations\.|TableOpenOnAnotherStation|^TableLockRecord\.'
# A table's lock lost with the server's lock session: the next write refused and told.
server_tests+='|^ServerTableLocks\.|^Stations/TableLockLost\.|^Stations/LostTable\.|^Silent/LostTable\.|^LostTableAfterTheIssue\.'
# The lock proof as the stations' logins meet it at start (a hardened server).
server_tests+='|^ServerLockProof\.|^Unit/LostTableWithTheUnitConnection\.'
# What the server refuses a login the owner configured, at start and during work.
server_tests+='|^ServerRefusal\.|^ServerStartRefusals\.|^ServerWorkRefusals\.|^ServerWaits\.'
# A single write whose answer the connection lost, settled by its row.
server_tests+='|^LostWriteAnswer\.|^ServerSingleWrite/'
# Units of work on the server, and stations drawing inside units at once.
server_tests+='|^(UnitOfWorkFiles|UnitOfWork/UnitRefusals|EveryWrite/KilledUnit|EveryWrite/KilledVoid|UnitConnection)[./]'
server_tests+='|^Stations/UnitStations\.'
# The connections one station holds, counted on the server through a table's day and a Z.
server_tests+='|^StationConnections\.'
server_tests+='|^ServerConnectionLimits\.|^ServerSlots\.|^Languages/ServerLanguageRefusals\.|^ServerOwnerRefusals\.|^ServerEveryLogin\.|^ServerPooler\.'
# One write path: every change a unit, a refused one dooming its operation, bulk scopes included.
server_tests+='|^OneWritePath\.|^UnitPhaseDeathTest\.'
# A bulk scope's last commit whose connection ended, looked up by its step's id.
server_tests+='|^ServerBulkStep/'
server_tests+='|^Killed(Issue|ReceivablesSend|DocumentPayment|OrderPayment|PaymentOnAccount|OrderMove|Reopen|SeatTables|UnitMove|KitchenSend|Regroup)\.'
# (ctest's expressions take at most nine groups)
server_tests+='|^EveryPoint/KilledLineDeletion\.|^EveryPoint/KilledDeskRecord\.|^Points/ZTransferKilled\.|^EveryPoint/KilledOrderEntry\.'
# A Z beside a station issuing, and a Z stopped after its closing finished by the next
# (deleting only what that closing took; a failed read of it told after the closing).
server_tests+='|^ZBesideIssues\.|^Cases/ZTransferFailures\.|^Modes/ZResumed\.|^ZFinishing\.'
# A closing an earlier version left pending, and a table whose opening's write is refused.
server_tests+='|^ZEarlierVersion\.|^Closing/ZEarlierVersionLeftover\.|^Table0002/TableOpening\.'
# A finishing Z naming the documents it leaves because they changed since its closing took them.
server_tests+='|^ZFinishingLeaves\.|^Changes/ZFinishingLeaves\.'
# Failed reads (the connection cut under a read) and tickets following their lines.
server_tests+='|^FailedRead[A-Za-z]*\.|^TicketsFollowTheirLines[./]|^KilledChosenRow\.'
server_tests+='|^EveryRead/FailedRead[A-Za-z]*\.|^KitchenOrder\.AFailedRead|^VoidTicket\.AFailedRead'
# Two stations changing the stock of the same products at once; a stock record held elsewhere.
server_tests+='|^Others/StockStations\.|^StockBesideLineEntry\.|^Stations/StockHeldElsewhere\.'
# The counters held by another station beside every operation that draws a number.
server_tests+='|^Operations/CountersHeldElsewhere\.'
server_tests+='|^Operations/OrderHeaderHeldElsewhere\.'
server_tests+='|^Operations/OrderRecordHeldElsewhere\.'
server_tests+='|^FailureValue\.'
# A desk held by its Z: other stations' writes of it refused, the hold waiting
# for the units writing it; the Z's take held against a second station.
server_tests+='|^PaymentOnAccountTwoStations\.|^OwnerHold\.|^Beside/ZHoldsItsTake\.|^ZStopped\.ARecordHeldElsewhereStopsTheZBeforeItPrints$'
# The stored money count held by another station while it is saved.
server_tests+='|^Stations/MoneyCountHeldElsewhere\.'
# A void's and a reopen's step refused at every write: the whole operation stops.
server_tests+='|^DocumentBrowser\.ARefusedStepOfTheVoidStopsItWhole$|^ReopenFormTest\.ARefusedStepStopsTheWholeReopen$'
server_tests+='|^e2e\.(access\.(login_floor|login_refusals|login_fixed_table_payment)|floor\.(escoger_mesa|plano_demo)|order\.(dividir_mesa|salir_pedido)|seats\.silla_escoger|information\.listas_demo)$'

# The print-spooler scripts (e2e.spooler.*) need a CUPS scheduler of their
# own; where it cannot be started they are skipped and say why.
source "$root/scripts/test_spooler.sh"
source "$root/scripts/test_server.sh"
alone_pid=""
sanitizers_pid=""
server_pid=""
trap 'for group in $alone_pid $sanitizers_pid $server_pid; do kill -- "-$group" 2>/dev/null || true; done
      test_spooler_stop; test_server_stop' EXIT
test_spooler_start || echo "No se pudo iniciar el planificador de impresión de pruebas: se omiten e2e.spooler.*" >&2

status=0
bash "$root/scripts/check_record_offsets.sh" || status=1
bash "$root/scripts/check_local_names.sh" || status=1
# A process group of its own (setsid), so that an early end stops all of it.
setsid nice -n 19 bash "$root/scripts/check_sources_alone.sh" "$build" >"$build/sources-alone.log" 2>&1 &
alone_pid=$!
# The sanitizer folders are built beside the embedded run too, at the same
# lowest priority: the embedded tests wait on their processes, files and
# fsyncs for about a third of their time, and those cores build them.
setsid nice -n 19 bash "$root/scripts/test_sanitizers.sh" build >"$build/sanitizer-build.log" 2>&1 &
sanitizers_pid=$!
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 600 \
      --output-log "$build/ctest-embedded.log" || status=1
# What is left of their build then goes at the priority it has beside the
# server tests (where raising it is not allowed, it stays as it was).
renice -n 10 -g "$sanitizers_pid" >/dev/null 2>&1 || true

# The server run in a process group of its own (setsid), its words kept for
# after the sanitizer pass (which leaves the server alone: it unsets
# OSTREL_TEST_PG).
test_server_start
setsid bash -c 'echo "Pruebas sobre PostgreSQL ($OSTREL_TEST_PG)"
                exec ctest --test-dir "$1" -j "$(nproc)" --output-on-failure --timeout 600 -R "$2" \
                           --output-log "$1/ctest-server.log"' _ "$build" "$server_tests" \
  >"$build/ctest-server.out" 2>&1 &
server_pid=$!
# The pass finds its folders built (a build that failed is tried again
# there, and its words are printed). Its tests go below the server tests'
# priority, as its builds did: the server tests wait on the server's own
# processes (a change notice crossing it, a killed session's locks let go),
# which must not queue behind instrumented programs on a two-core machine.
wait "$sanitizers_pid" || true
sanitizers_pid=""
nice -n 10 bash "$root/scripts/test_sanitizers.sh" || status=1
server=0
wait "$server_pid" || server=$?
server_pid=""
cat "$build/ctest-server.out"
((server == 0)) || status=1

alone=0
wait "$alone_pid" || alone=$?
alone_pid=""
cat "$build/sources-alone.log"
((alone == 0)) || status=1
exit $status
