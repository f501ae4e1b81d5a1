// The server engine's own cases: what start-up says about a wrong location
// or database, a cut connection (the lock freed, the station told, the next
// operation connected again), and a restaurant moved between the engines.
// They need the test server of scripts/test.sh (OSTREL_TEST_PG).
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/data/data_location.h"
#include "platform/data/failure.h"
#include "platform/data/fault_seams.h"
#include "platform/data/lock_proofs.h"
#include "platform/data/pg_store.h"
#include "platform/data/server_check.h"
#include "platform/data/unit_of_work.h"
#include "platform/log/log.h"
#include "platform/operation/operation.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

#define NEEDS_SERVER() \
    if (!onServer()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)"

namespace {

// One value of a query on the test's database ("" when it fails).
std::string serverValue(const TempWorkdir& dir, const std::string& sql) {
    PGconn* conn = PQconnectdb(dir.dataLocation().c_str());
    PGresult* r = PQexec(conn, sql.c_str());
    std::string value = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    PQfinish(conn);
    return value;
}

// The server's processes `pids` (as string_agg gives them) have ended, and
// their sockets closed with them: a backend leaves the server's views before
// its process has closed its socket. The test cluster runs on this machine;
// a process still there after 10 s is left to the test.
void waitForBackendsToEnd(const std::string& pids) {
    std::istringstream list(pids);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int pid; list >> pid;)
        while (::kill(pid, 0) == 0 || errno != ESRCH) {
            if (std::chrono::steady_clock::now() > deadline) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
}

// The server ends every other session on the test's database, as when the
// station's cable is pulled, and the sessions are gone when this returns.
void cutEveryStation(const TempWorkdir& dir) {
    const std::string others = " FROM pg_stat_activity WHERE datname=current_database() AND pid<>pg_backend_pid()";
    const std::string pids = serverValue(dir, "SELECT string_agg(pid::text, ' ')" + others);
    serverValue(dir, "SELECT count(pg_terminate_backend(pid))" + others);
    for (int i = 0; i < 500 && serverValue(dir, "SELECT count(*)" + others) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The station is "idle between operations" only once the sockets closed.
    waitForBackendsToEnd(pids);
}

std::string otherStationReads(const TempWorkdir& dir, const char* key) {
    return runTool(dir, {"read", "BLOQUEO", key, "--lock"}).out.substr(0, 2);
}

TEST(ServerEngine, StartUpNamesWhatIsWrongChangesNothingAndNeverShowsThePassword) {
    NEEDS_SERVER();
    TempWorkdir dir;
    auto unreachable = checkServer("postgresql://cajero:secreto@127.0.0.1:1/restaurante", nullptr);
    ASSERT_TRUE(unreachable);
    EXPECT_NE(unreachable->find("no se pudo conectar con postgresql://cajero:***@127.0.0.1:1/restaurante"),
              std::string::npos)
        << *unreachable;
    EXPECT_EQ(unreachable->find("secreto"), std::string::npos);

    auto empty = checkServer(dir.dataLocation(), contextFor(dir).catalogue.get());
    ASSERT_TRUE(empty);
    EXPECT_NE(empty->find("no tiene los archivos de datos"), std::string::npos) << *empty;
    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        EXPECT_EQ(mesas.open(OpenMode::ReadOnly).code(), "35");
        EXPECT_EQ(mesas.open(OpenMode::Update).code(), "35");
    }
    EXPECT_EQ(serverValue(dir, "SELECT count(*) FROM pg_tables WHERE schemaname='public'"), "0");

    {
        IndexedFile mesas(contextFor(dir), "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    }
    EXPECT_FALSE(checkServer(dir.dataLocation(), contextFor(dir).catalogue.get()));
    ASSERT_TRUE(rawSql(dir, "MESAS", "UPDATE ostrel_files SET record_length=576 WHERE name='MESAS'"));
    drainStorePool();  // pooled connections remember the table as checked
    auto differs = checkServer(dir.dataLocation(), contextFor(dir).catalogue.get());
    ASSERT_TRUE(differs);
    EXPECT_NE(differs->find("la tabla MESAS tiene registros de 576 bytes"), std::string::npos) << *differs;
    IndexedFile mesas(contextFor(dir), "MESAS");
    platform::log::Capture log;
    EXPECT_EQ(mesas.open(OpenMode::Create).code(), "93");
    EXPECT_TRUE(log.contains("tabla MESAS: registros de 576 bytes")) << log.text();
}

TEST(ServerConnection, ACutStationLosesItsLockIsToldOnceAndConnectsAgain) {
    NEEDS_SERVER();
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " MESA01\r\n").exit, 0);
    IndexedFile table(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(table.open(OpenMode::Update).ok());
    put(table, 1, "MESA01");
    ASSERT_EQ(table.read(0, LockMode::With).code(), "00");
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "99");

    cutEveryStation(dir);
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "00") << "the server kept a cut station's lock";

    platform::log::Capture log;
    FileOutcome lost = table.read(0, LockMode::With);
    EXPECT_EQ(lost.code(), "92");
    EXPECT_TRUE(lost.exception);
    EXPECT_TRUE(log.contains("BLOQUEO")) << log.text();
    EXPECT_TRUE(log.contains("se perdió el bloqueo del registro")) << log.text();
    EXPECT_FALSE(table.holdsLock());

    EXPECT_EQ(table.read(0, LockMode::With).code(), "00");
    EXPECT_TRUE(table.holdsLock());
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "99");
    EXPECT_EQ(table.close().code(), "00");
    EXPECT_EQ(otherStationReads(dir, "MESA01"), "00");
}

// The server ends this station's lock session (its backend, found by the
// record locks it holds), and the session is gone when this returns.
void cutLockSession(const TempWorkdir& dir) {
    const std::string holder =
        " FROM pg_locks WHERE locktype='advisory' AND objsubid=2 AND database=(SELECT oid FROM pg_database "
        "WHERE datname=current_database()) AND pid<>pg_backend_pid()";
    const std::string pids = serverValue(dir, "SELECT string_agg(DISTINCT pid::text, ' ')" + holder);
    ASSERT_NE(serverValue(dir, "SELECT count(pg_terminate_backend(pid))" + holder), "0");
    for (int i = 0; i < 500 && serverValue(dir, "SELECT count(*)" + holder) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    waitForBackendsToEnd(pids);  // the socket closed too
}

// Two tables held on a server as a screen holds each (a locking read of its
// lock record), each registered as the proof of the station's writes.
class ServerTableLocks : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onServer()) GTEST_SKIP() << "sin servidor de pruebas (OSTREL_TEST_PG)";
        ASSERT_EQ(runTool(dir, {"load", "BLOQUEO"}, " 0002\r\n 0005\r\n").exit, 0);
        ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
        for (const char* table : {"0002", "0005"}) {
            auto& file = *held.emplace_back(std::make_unique<IndexedFile>(contextFor(dir), "BLOQUEO"));
            ASSERT_TRUE(file.open(OpenMode::Update).ok());
            put(file, 1, table);
            ASSERT_EQ(file.read(0, LockMode::With).code(), "00");
            proofs.push_back(proveHeldLock(file, std::string("perdida ") + table, [this, table] { closed += table; }));
            ASSERT_TRUE(proofs.back());
        }
    }
    // A unit of one operation writing one table record: what it committed,
    // or "stopped: " and what the operator is told.
    std::string writeInOperation(const char* key, bool cutBeforeCommit = false) {
        platform::operation::Scope operation;
        try {
            UnitOfWork unit(contextFor(dir));
            put(mesas, 1, key);
            if (!mesas.write().ok()) return "write " + std::string(mesas.statusCode());
            if (cutBeforeCommit) cutLockSession(dir);
            return std::string(unit.commit().code());
        } catch (const platform::operation::Stopped& stop) {
            doomStatus = operation.doomed() ? operation.doomed()->failure.status : 0;
            return "stopped: " + std::string(stop.what());
        }
    }
    bool written(const char* key) {
        IndexedFile reader(contextFor(dir), "MESAS");
        if (!reader.open(OpenMode::ReadOnly).ok()) return false;
        put(reader, 1, key);
        return reader.read(0).ok();
    }

    TempWorkdir dir;
    IndexedFile mesas{contextFor(dir), "MESAS"};
    std::vector<std::unique_ptr<IndexedFile>> held;
    std::vector<std::unique_ptr<LockProof>> proofs;
    std::string closed;
    int doomStatus = 0;
};

// The lock session ends while two tables are held: the next unit is refused
// before it writes, the operator is told of both tables at once, each screen
// is told to close, another station opens either table, and later units stop
// without a second word.
TEST_F(ServerTableLocks, ALockSessionCutWhileTwoTablesAreHeldRefusesTheNextWriteAndTellsBoth) {
    EXPECT_EQ(writeInOperation("M01"), "00");
    cutLockSession(dir);
    EXPECT_EQ(otherStationReads(dir, "0002"), "00");
    EXPECT_EQ(otherStationReads(dir, "0005"), "00");

    EXPECT_EQ(writeInOperation("M02"), "stopped: perdida 0002\nperdida 0005");
    EXPECT_EQ(doomStatus, platform::data::statusNumber(Status::IoError));
    EXPECT_EQ(closed, "00020005");
    EXPECT_TRUE(proofs[0]->lost() && proofs[1]->lost());
    EXPECT_EQ(writeInOperation("M03"), "stopped: ");
    EXPECT_EQ(closed, "00020005");
    EXPECT_TRUE(written("M01"));
    EXPECT_FALSE(written("M02"));
    EXPECT_FALSE(written("M03"));

    // Let go, the tables open again here.
    proofs.clear();
    held.clear();
    EXPECT_EQ(writeInOperation("M04"), "00");
    IndexedFile again(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(again.open(OpenMode::Update).ok());
    put(again, 1, "0002");
    EXPECT_EQ(again.read(0, LockMode::With).code(), "00");
    EXPECT_EQ(otherStationReads(dir, "0002"), "99");
}

// A lock lost after the unit opened and wrote is found by the server inside
// the unit's transaction, right before its commit: nothing of it is written.
TEST_F(ServerTableLocks, ALockLostBeforeTheCommitIsFoundByTheServerAndNothingIsWritten) {
    EXPECT_EQ(writeInOperation("M01", true), "stopped: perdida 0002\nperdida 0005");
    EXPECT_EQ(doomStatus, platform::data::statusNumber(Status::IoError));
    EXPECT_EQ(closed, "00020005");
    EXPECT_FALSE(written("M01"));
}

// The server reuses process ids: a later session under the lock session's
// id holds another token, the dead session's token is held by nobody, and
// every proof (the unit's COMMIT, and the on-demand one a form makes before
// it tells a record gone or prints) finds the lock lost, as it does a lock
// the living session no longer holds; the unit is rolled back whole.
TEST_F(ServerTableLocks, ALockWhoseSessionOrLockIsGoneIsLostToEveryProofWhateverTheProcessId) {
    std::shared_ptr<RecordLocks> locks;
    LockHolder holder;
    std::int64_t rowid = 0;
    ASSERT_TRUE(held[0]->heldLock(locks, holder, rowid));
    const HeldLook real = proofs[0]->look();
    for (const auto& [name, fence] :
         {std::pair{"a dead session's token", HeldLook{real.space, real.item, real.ownToken + 1}},
          std::pair{"a lock the session let go", HeldLook{real.space, real.item + 1000, real.ownToken}}}) {
        for (const bool onDemand : {false, true}) {
            SCOPED_TRACE(std::string(name) + (onDemand ? ", proved on demand" : ", proved at the commit"));
            proofs.clear();
            closed.clear();
            proofs.push_back(std::make_unique<LockProof>(held[0]->location(), fence, locks, holder, rowid,
                                                         "perdida 0002", [this] { closed += "0002"; }));
            if (onDemand) {
                EXPECT_FALSE(proveLocksNow(held[0]->location()));
                EXPECT_TRUE(proofs[0]->lost());
                EXPECT_EQ(closed, "") << "found, not told yet";
            }
            EXPECT_EQ(writeInOperation("M01"), "stopped: perdida 0002");
            EXPECT_EQ(closed, "0002");
            EXPECT_FALSE(written("M01"));
        }
    }
    proofs.clear();
    proofs.push_back(proveHeldLock(*held[0], "perdida 0002"));
    EXPECT_TRUE(proveLocksNow(held[0]->location()));
    EXPECT_EQ(writeInOperation("M01"), "00");
    EXPECT_EQ(otherStationReads(dir, "0002"), "99") << "the proofs took nothing of the table's lock";
}

// The lock session ended by the server just before a table's lock is
// taken: the station connects again and takes the lock there, and the
// other station is refused.
TEST_F(ServerTableLocks, ALockSessionEndedAsATableIsTakenConnectsAgainAndHoldsIt) {
    proofs.clear();
    held.clear();  // the lock session stays, holding nothing
    const std::string session = " FROM pg_stat_activity WHERE datname=current_database() AND query LIKE "
                                "'%pg_advisory_unlock%' AND pid<>pg_backend_pid()";
    ASSERT_EQ(serverValue(dir, "SELECT count(pg_terminate_backend(pid))" + session), "1");
    for (int i = 0; i < 500 && serverValue(dir, "SELECT count(*)" + session) != "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    IndexedFile file(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(file.open(OpenMode::Update).ok());
    put(file, 1, "0002");
    EXPECT_EQ(file.read(0, LockMode::With).code(), "00");
    EXPECT_TRUE(file.holdsLock());
    EXPECT_EQ(otherStationReads(dir, "0002"), "99");
    const auto proof = proveHeldLock(file, "perdida 0002");
    ASSERT_TRUE(proof);
    EXPECT_EQ(writeInOperation("M01"), "00");
}

// A server that ends idle sessions leaves the lock session alone: the table
// stays this station's while its screen stands idle, and its writes go on.
TEST_F(ServerTableLocks, AnIdleLockSessionOutlivesTheServersIdleSessionTimeout) {
    ASSERT_TRUE(rawSql(dir, "MESAS",
                       "DO $$BEGIN EXECUTE format('ALTER DATABASE %I SET idle_session_timeout=''500ms''', "
                       "current_database()); END$$"));
    // The lock session taken anew under the setting.
    cutLockSession(dir);
    proofs.clear();
    held.clear();
    IndexedFile file(contextFor(dir), "BLOQUEO");
    ASSERT_TRUE(file.open(OpenMode::Update).ok());
    put(file, 1, "0002");
    ASSERT_EQ(file.read(0, LockMode::With).code(), "00");
    const auto proof = proveHeldLock(file, "perdida 0002");
    ASSERT_EQ(serverValue(dir, "SHOW idle_session_timeout"), "500ms");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(otherStationReads(dir, "0002"), "99");
    EXPECT_EQ(writeInOperation("M01"), "00");
    EXPECT_FALSE(proof->lost());
    EXPECT_TRUE(file.holdsLock());
}

// A station cut while idle between operations loses nothing and is not even
// told: its next operation runs on a new connection.
TEST(ServerConnection, AnIdleStationCutBetweenOperationsGoesOnWithoutAFailure) {
    NEEDS_SERVER();
    TempWorkdir dir;
    IndexedFile mesas(contextFor(dir), "MESAS");
    ASSERT_TRUE(mesas.open(OpenMode::Create).ok());
    put(mesas, 1, "001");
    ASSERT_TRUE(mesas.write().ok());
    cutEveryStation(dir);
    put(mesas, 1, "002");
    EXPECT_TRUE(mesas.write().ok()) << mesas.statusCode();
    mesas.setRecord("");
    ASSERT_EQ(mesas.start(0, 0).code(), "00");
    EXPECT_EQ(mesas.readNext().code(), "00");
    EXPECT_EQ(mesas.readNext().code(), "00");
    EXPECT_EQ(mesas.readNext().code(), "10");
}

// A session of its own listening to the change notices of `table`, on the
// channel a station's browse of it listens on: heard() is true once one has
// arrived, false when none has within 20 s.
class ChangeNotices {
public:
    ChangeNotices(const TempWorkdir& dir, std::string_view table) : conn_(PQconnectdb(dir.dataLocation().c_str())) {
        char channel[24];
        std::snprintf(channel, sizeof channel, "ostrel_%016llx",
                      static_cast<unsigned long long>(platform::data::nameHash(table)));
        PQclear(PQexec(conn_, ("LISTEN " + std::string(channel)).c_str()));
    }
    ~ChangeNotices() { PQfinish(conn_); }
    ChangeNotices(const ChangeNotices&) = delete;
    ChangeNotices& operator=(const ChangeNotices&) = delete;

    bool heard() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!PQconsumeInput(conn_)) return false;
            if (PGnotify* n = PQnotifies(conn_)) {
                PQfreemem(n);
                return true;
            }
            pollfd ready{PQsocket(conn_), POLLIN, 0};
            ::poll(&ready, 1, 100);
        }
        return false;
    }

private:
    PGconn* conn_;
};

// Some session of the test's database waits for a lock a moment after it
// asked (a statement blocked on another transaction): false when none has
// within 20 s.
bool aSessionWaitsForALock(const TempWorkdir& dir) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (serverValue(dir, "SELECT count(*) FROM pg_stat_activity WHERE datname=current_database() "
                            "AND wait_event_type='Lock'") == "0") {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A browse goes on through the records it fetched ahead only while no other
// station has changed the file: once the other station's change is heard,
// the next read asks the data again (on the server, the browse's batch is
// dropped; the embedded engine reads every record afresh).
TEST(ServerEngine, ABrowseSeesAnotherStationsChangeToARecordItHadFetchedAhead) {
    TempWorkdir dir;
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n 002BETO\n 003CARLA\n 004DORA\n 005EVA\n").exit, 0);
    IndexedFile waiters(contextFor(dir), "MESONEROS");
    ASSERT_TRUE(waiters.open(OpenMode::ReadOnly).ok());
    ASSERT_TRUE(waiters.readNext().ok());
    ASSERT_TRUE(waiters.readNext().ok());  // 002, and on the server 003 fetched beside it
    ASSERT_EQ(std::string(waiters.record().substr(0, 8)), " 002BETO");
    std::optional<ChangeNotices> notices;
    if (onServer()) notices.emplace(dir, "MESONEROS");
    ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\n 002BETO\n 003CRUZ\n 004DORA\n 005EVA\n").exit, 0);
    // The other station's notice crosses the server on its own time: heard
    // by a listener of the same channel, it has been sent to every one.
    if (notices) {
        ASSERT_TRUE(notices->heard()) << "no change notice came";
    }
    ASSERT_TRUE(waiters.readNext().ok());
    EXPECT_EQ(std::string(waiters.record().substr(0, 8)), " 003CRUZ");
}

ToolRun tool(const std::vector<std::string>& args) {
    std::vector<std::string> all{datatest::tool()};
    all.insert(all.end(), args.begin(), args.end());
    ostrel::testing::ChildProcess child(all);
    ToolRun run;
    run.out = child.readAll();
    run.exit = child.wait();
    return run;
}

// Every shared file of `place` ("" = the folder) read whole in the order of
// each of its keys, as "ostrel-data dump --key N" prints it.
std::string contents(const TempWorkdir& dir, const std::filesystem::path& folder, const std::string& place) {
    DataContext context = contextFor(dir, "COPIA");
    context.workdir = folder;
    context.location = place;
    std::string text;
    for (const CatalogueEntry& entry : context.catalogue->entries()) {
        if (entry.scratch) continue;
        IndexedFile file(context, entry.name);
        text += std::string(entry.name) + ":" + std::string(file.open(OpenMode::ReadOnly).code()) + "\n";
        if (!file.isOpen()) continue;
        for (std::size_t key = 0; key < entry.layout.keys.size(); ++key) {
            text += std::to_string(key) + ":\n";
            if (!file.start(int(key), 0).ok()) continue;
            while (file.readNext().ok()) text += std::string(file.record()) + "\n";
        }
    }
    return text;
}

// A load into a missing table makes it in the transaction that fills it:
// until the load ends another station finds no table; an abandoned load
// leaves none, a finished one the whole table; a station that would make
// the table meanwhile waits for the load and finds its records.
TEST(ServerEngine, ATableALoadMakesAppearsWithItsRecordsOrNotAtAll) {
    NEEDS_SERVER();
    TempWorkdir dir;
    const DataContext context = contextFor(dir);
    const auto elsewhere = [&] {
        IndexedFile reader(context, "MESONEROS");
        return std::string(reader.open(OpenMode::ReadOnly).code());
    };
    {
        IndexedFile load(context, "MESONEROS");
        ASSERT_TRUE(load.openToFill().ok());
        BulkScope scope(load, BulkScope::kWhole);
        load.setRecord(" 001ANA");
        ASSERT_TRUE(load.write().ok());
        EXPECT_EQ(elsewhere(), "35");
        scope.abandon();
        EXPECT_TRUE(load.discard().ok());
    }
    EXPECT_EQ(elsewhere(), "35");

    IndexedFile load(context, "MESONEROS");
    ASSERT_TRUE(load.openToFill().ok());
    BulkScope scope(load, BulkScope::kWhole);
    for (const char* record : {" 001ANA", " 002LUIS"}) {
        load.setRecord(record);
        ASSERT_TRUE(load.write().ok());
    }
    EXPECT_EQ(elsewhere(), "35");
    std::string made, found;
    std::thread station([&] {
        IndexedFile other(context, "MESONEROS");
        made = other.openCreatingMissing().code();
        other.setRecord(" 002");
        found = other.read().ok() ? std::string(other.record().substr(0, 8)) : std::string(other.statusCode());
    });
    EXPECT_TRUE(aSessionWaitsForALock(dir)) << "the other station never waited for the load";
    ASSERT_TRUE(scope.finish().ok());
    station.join();
    EXPECT_EQ(made, "00");
    EXPECT_EQ(found, " 002LUIS");
    EXPECT_TRUE(load.close().ok());
    EXPECT_EQ(elsewhere(), "00");
}

// The connection of a bulk scope ends at its last commit: before the
// commit reached the server, or after it with the answer lost. The step's
// own id, written in its transaction, tells the station which: it answers
// what the server kept, and the next scope works as usual.
struct LostStep {
    const char* name;
    bool answerLost;  // else the connection is cut under the commit itself
    bool fills;       // the table is made in the scope's own transaction
};

void PrintTo(const LostStep& c, std::ostream* os) { *os << c.name; }

class ServerBulkStep : public ::testing::TestWithParam<LostStep> {};

TEST_P(ServerBulkStep, ALostCommitIsAnsweredByWhatTheServerKept) {
    NEEDS_SERVER();
    const LostStep& c = GetParam();
    TempWorkdir dir;
    const DataContext context = contextFor(dir);
    if (!c.fills) {
        ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 001ANA\r\n").exit, 0);
    }
    const auto onFile = [&](const char* key) {
        IndexedFile reader(context, "MESONEROS");
        if (!reader.open(OpenMode::ReadOnly).ok()) return std::string(reader.statusCode());
        reader.setRecord(key);
        return std::string(reader.read().code());
    };
    {
        IndexedFile load(context, "MESONEROS");
        ASSERT_TRUE((c.fills ? load.openToFill() : load.open(OpenMode::Update)).ok());
        BulkScope scope(load, BulkScope::kWhole);
        ASSERT_TRUE(scope.started().ok());
        for (const char* record : {" 002LUIS", " 003RAUL"}) {
            load.setRecord(record);
            ASSERT_TRUE(load.write().ok());
        }
        platform::log::Capture log;
        if (c.answerLost) loseNextCommitAnswer();
        else cutNextStatement();
        const FileOutcome done = scope.finish();
        EXPECT_EQ(done.code(), c.answerLost ? "00" : "92") << log.text();
        EXPECT_TRUE(log.contains(c.answerLost ? "el servidor la grabó" : "no se grabó nada")) << log.text();
        EXPECT_FALSE(platform::data::writesStopped());
    }
    const std::string kept = c.answerLost ? "00" : c.fills ? "35" : "23";
    EXPECT_EQ(onFile(" 002"), kept);
    EXPECT_EQ(onFile(" 003"), kept);

    IndexedFile next(context, "MESONEROS");
    ASSERT_TRUE((c.fills ? next.openToFill() : next.open(OpenMode::Update)).ok());
    BulkScope scope(next, BulkScope::kWhole);
    next.setRecord(" 004ELSA");
    ASSERT_TRUE(next.write().ok());
    EXPECT_TRUE(scope.finish().ok());
    EXPECT_EQ(onFile(" 004"), "00");
}

INSTANTIATE_TEST_SUITE_P(ServerBulkStep, ServerBulkStep,
                         ::testing::Values(LostStep{"CommittedItsAnswerLost", true, false},
                                           LostStep{"CutBeforeItsCommit", false, false},
                                           LostStep{"TableMadeInItCommittedItsAnswerLost", true, true},
                                           LostStep{"TableMadeInItCutBeforeItsCommit", false, true}),
                         [](const auto& named) { return std::string(named.param.name); });

// A write outside units and scopes whose connection ends at the statement
// that commits it: before it reached the server, or after the server made
// it with the answer lost. The station looks at the row and answers what
// the server kept; it goes on writing either way. A rewrite keeping the
// name commits with its statement; one changing it (a new place in the
// name's order) and a new record commit in a transaction of their own.
struct LostSingle {
    const char* name;
    bool answerLost;           // else cut before the committing statement
    const char* write;         // "write", "rewrite" or "delete" of this record
    const char* afterWritten;  // what the file holds of waiter 001 once written
};

void PrintTo(const LostSingle& c, std::ostream* os) { *os << c.name; }

class ServerSingleWrite : public ::testing::TestWithParam<LostSingle> {};

TEST_P(ServerSingleWrite, ALostAnswerIsSettledByWhatTheRowShows) {
    NEEDS_SERVER();
    const LostSingle& c = GetParam();
    TempWorkdir dir;
    const DataContext context = contextFor(dir);
    const std::string_view kind = c.write;
    const char* before = " 001ANA";
    if (kind != "write") {
        ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, std::string(before) + "\r\n").exit, 0);
    } else {
        ASSERT_EQ(runTool(dir, {"load", "MESONEROS"}, " 002LUIS\r\n").exit, 0);
        before = "";
    }
    const auto waiter001 = [&] {
        IndexedFile reader(context, "MESONEROS");
        if (!reader.open(OpenMode::ReadOnly).ok()) return "open " + std::string(reader.statusCode());
        reader.setRecord(" 001");
        if (!reader.read().ok()) return std::string();
        return std::string(reader.record().substr(0, reader.record().find_last_not_of(' ') + 1));
    };

    IndexedFile file(context, "MESONEROS");
    // A single write of its own is what the files kept outside units make
    // (the login record, a table's lock record): any other is a unit.
    file.keepOutsideUnits();
    ASSERT_TRUE(file.open(OpenMode::Update).ok());
    if (kind != "write") {
        file.setRecord(" 001");
        ASSERT_TRUE(file.read().ok());
    }
    platform::log::Capture log;
    if (c.answerLost) loseNextSingleWriteAnswer();
    else cutNextSingleWrite();
    file.setRecord(c.afterWritten);
    const FileOutcome done = kind == "write" ? file.write() : kind == "rewrite" ? file.rewrite() : file.remove();
    EXPECT_EQ(done.code(), c.answerLost ? "00" : "92") << log.text();
    EXPECT_TRUE(log.contains(c.answerLost ? "el servidor la grabó" : "no se grabó nada")) << log.text();
    EXPECT_FALSE(platform::data::writesStopped());
    EXPECT_EQ(waiter001(), c.answerLost ? std::string(kind == "delete" ? "" : c.afterWritten) : before);

    // The next write connects again and goes through.
    file.setRecord(" 003RAUL");
    EXPECT_EQ(file.write().code(), "00");
}

INSTANTIATE_TEST_SUITE_P(
    ServerSingleWrite, ServerSingleWrite,
    ::testing::Values(LostSingle{"RewriteAloneAnswerLost", true, "rewrite", " 001ANA                              0CLAVE"},
                      LostSingle{"RewriteAloneCutBefore", false, "rewrite", " 001ANA                              0CLAVE"},
                      LostSingle{"RewriteInTransactionAnswerLost", true, "rewrite", " 001ZOILA"},
                      LostSingle{"RewriteInTransactionCutBefore", false, "rewrite", " 001ZOILA"},
                      LostSingle{"DeleteAnswerLost", true, "delete", " 001"},
                      LostSingle{"DeleteCutBefore", false, "delete", " 001"},
                      LostSingle{"WriteAnswerLost", true, "write", " 001ELSA"},
                      LostSingle{"WriteCutBefore", false, "write", " 001ELSA"}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(ServerCopy, ARestaurantMovedToTheServerAndBackDumpsByteForByte) {
    NEEDS_SERVER();
    TempWorkdir dir;
    const auto before = dir.path() / "antes", after = dir.path() / "despues";
    std::filesystem::create_directories(after);
    ASSERT_EQ(tool({"--workdir", before.string(), "--data", "", "demo"}).exit, 0);
    {
        // Duplicates whose order differs from the order the records were added.
        DataContext folder = contextFor(dir);
        folder.workdir = before;
        folder.location = "";
        IndexedFile mesas(folder, "MESAS");
        ASSERT_TRUE(mesas.open(OpenMode::Update).ok());
        for (const char* code : {"X1", "X2"}) {
            mesas.setRecord("");
            put(mesas, 1, code);
            put(mesas, 21, "CRUZADO");
            ASSERT_TRUE(mesas.write().ok());
        }
        for (const char* area : {"OTRO", "CRUZADO"}) {
            mesas.setRecord("");
            put(mesas, 1, "X1");
            ASSERT_TRUE(mesas.read().ok());
            put(mesas, 21, std::string(area) + "   ");
            ASSERT_TRUE(mesas.rewrite().ok());
        }
    }
    const std::string server = dir.dataLocation();
    ToolRun there = tool({"--workdir", before.string(), "copy", before.string(), server});
    ASSERT_EQ(there.exit, 0) << there.out;
    EXPECT_NE(there.out.find("MESAS: "), std::string::npos);
    EXPECT_EQ(tool({"--workdir", before.string(), "copy", before.string(), server}).exit, 1)
        << "a target with records was overwritten";
    ASSERT_EQ(tool({"--workdir", after.string(), "copy", server, after.string()}).exit, 0);

    const std::string original = contents(dir, before, "");
    const auto byArea = original.find("1:\n", original.find("MESAS:00"));
    ASSERT_NE(byArea, std::string::npos);
    EXPECT_LT(original.find(" X2", byArea), original.find(" X1", byArea));
    EXPECT_EQ(contents(dir, before, server), original);
    EXPECT_EQ(contents(dir, after, ""), original);
    const auto dump = [](const std::filesystem::path& folder, const std::string& place) {
        return tool({"--workdir", folder.string(), "--data", place, "dump", "MESAS", "--key", "1"});
    };
    const ToolRun fromFolder = dump(before, "");
    EXPECT_EQ(fromFolder.exit, 0);
    EXPECT_EQ(dump(before, server).out, fromFolder.out);
    EXPECT_EQ(dump(after, "").out, fromFolder.out);
}

struct MaskCase {
    const char* location;
    const char* text;
    const char* shown;
};

const MaskCase kDataLocationMasksCases[] = {
    {"postgresql://caja:s3cr3t@srv/rest", "no se pudo conectar con postgresql://caja:s3cr3t@srv/rest: s3cr3t",
     "no se pudo conectar con postgresql://caja:***@srv/rest: ***"},
    {"postgresql://caja@srv/rest?password=clave1", "falló postgresql://caja@srv/rest?password=clave1",
     "falló postgresql://caja@srv/rest?password=***"},
    {"postgresql://srv/rest", "host=srv password=otra user=x", "host=srv password=*** user=x"},
    {"", "nada que ocultar", "nada que ocultar"},
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << "location " << ostrel::testing::blanksSaid(c.location) << " text " << std::string_view(c.text).substr(0, 16);
}

class DataLocationMasks : public ::testing::TestWithParam<MaskCase> {};

TEST_P(DataLocationMasks, PasswordsAreMaskedWhereverTheyStand) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(maskSecrets(c.text, c.location), c.shown) << c.location;
}

INSTANTIATE_TEST_SUITE_P(DataLocation, DataLocationMasks, ::testing::ValuesIn(kDataLocationMasksCases),
                         ostrel::testing::CaseNamer());

TEST(DataLocation, PasswordsAreMaskedWhereverTheyStand) {
    EXPECT_FALSE(checkDataLocation(""));
    EXPECT_FALSE(checkDataLocation("postgres://srv/rest"));
    EXPECT_TRUE(checkDataLocation("mysql://srv/rest"));
}

}  // namespace
