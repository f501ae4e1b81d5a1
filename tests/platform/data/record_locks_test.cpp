// Record locks inside one process: another station simulated by the fake
// byte locks, two stations living in one process, the same station sharing a
// lock, strict mode, and counter reads that wait.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "platform/data/record_locks.h"
#include "platform/log/log.h"
#include "tests/platform/data/data_test_support.h"
#include "tests/support/case_name.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

// USUARIOS records "U01".."U10", rowids 1..10 in a fresh file.
void fillUsers(const DataContext& context) {
    IndexedFile users(context, "USUARIOS");
    ASSERT_TRUE(users.open(OpenMode::Create).ok());
    for (int i = 1; i <= 10; ++i) {
        users.setRecord("");
        put(users, 1, "U" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        ASSERT_TRUE(users.write().ok());
    }
}

FileOutcome readUser(IndexedFile& users, std::string_view code, LockMode lock = LockMode::With) {
    users.setRecord("");
    put(users, 1, code);
    return users.read(0, lock);
}

// USUARIOS filled, open for update at two stations of one folder.
struct UsersAtTwoStations {
    UsersAtTwoStations() {
        fillUsers(a);
        opened = here.open(OpenMode::Update).ok() && there.open(OpenMode::Update).ok();
    }
    TempWorkdir dir;
    DataContext a = contextFor(dir, "CAJA1");
    DataContext b = contextFor(dir, "CAJA2");
    IndexedFile here{a, "USUARIOS"};
    IndexedFile there{b, "USUARIOS"};
    bool opened = false;
};

// A rewrite and a delete of the record `code`, read unlocked while another
// station holds it, are refused with 99 and leave it as it was.
void expectRefusedWhileHeld(IndexedFile& users, std::string_view code) {
    platform::log::Capture log;
    put(users, 50, "cambio");
    EXPECT_EQ(users.rewrite().code(), "99");
    EXPECT_EQ(users.remove().code(), "99");
    EXPECT_TRUE(log.contains("bloqueado"));
    ASSERT_TRUE(readUser(users, code, LockMode::Without).ok());
    EXPECT_EQ(users.record().substr(50, 6), "      ");
}

TEST(RecordLocks, ARecordHeldByAnotherStationIsRefusedButNeverBlocksPlainReads) {
    TempWorkdir dir;
    auto fake = std::make_shared<FakeLockProvider>();
    DataContext context = contextFor(dir);
    context.locks = fake;
    fillUsers(context);
    fake->state(lockName(dir, "USUARIOS"))->heldByAnotherStation.insert(7);

    IndexedFile users(context, "USUARIOS");
    ASSERT_TRUE(users.open(OpenMode::Update).ok());
    ASSERT_TRUE(readUser(users, "U01").ok());
    put(users, 50, "cambio");
    std::string area(users.record());
    users.setRecord(area);
    put(users, 1, "U07");
    area = users.record();
    FileOutcome locked = users.read(0, LockMode::With);
    EXPECT_EQ(locked.code(), "99");
    EXPECT_TRUE(locked.exception);
    EXPECT_EQ(users.record(), area);  // brings nothing in
    EXPECT_TRUE(users.holdsLock());   // still holds U01

    EXPECT_EQ(readUser(users, "U07", LockMode::Without).code(), "00");
    expectRefusedWhileHeld(users, "U07");

    IndexedFile readOnly(context, "USUARIOS");
    ASSERT_TRUE(readOnly.open(OpenMode::ReadOnly).ok());
    EXPECT_EQ(readUser(readOnly, "U07").code(), "00");
}

TEST(RecordLocks, ALockingBrowseStepsPastALockedRecordAndEnds) {
    TempWorkdir dir;
    auto fake = std::make_shared<FakeLockProvider>();
    DataContext context = contextFor(dir);
    context.locks = fake;
    fillUsers(context);
    fake->state(lockName(dir, "USUARIOS"))->heldByAnotherStation.insert(7);
    IndexedFile users(context, "USUARIOS");
    ASSERT_TRUE(users.open(OpenMode::Update).ok());
    std::string seen;
    for (int step = 0; step < 20; ++step) {
        FileOutcome o = users.readNext(LockMode::With);
        if (o.code() == "10") break;
        seen += o.code() == "99" ? std::string("*") : std::string(users.record().substr(2, 2)) + " ";
        if (o.code() == "99") {
            EXPECT_TRUE(o.atEnd && o.exception);
        }
    }
    EXPECT_EQ(seen, "01 02 03 04 05 06 *08 09 10 ");
}

// Two stations of one process: the holder table keeps them apart while
// connections of one station share the lock until the last lets go.
TEST(RecordLocks, ConnectionsOfOneStationShareALockThatOtherStationsMeetAs99) {
    TempWorkdir dir;
    DataContext a = contextFor(dir, "CAJA1");
    DataContext b = contextFor(dir, "CAJA2");
    fillUsers(a);
    IndexedFile order(a, "USUARIOS"), payment(a, "USUARIOS"), other(b, "USUARIOS");
    for (IndexedFile* f : {&order, &payment, &other}) ASSERT_TRUE(f->open(OpenMode::Update).ok());
    EXPECT_EQ(readUser(order, "U03").code(), "00");
    EXPECT_EQ(readUser(payment, "U03").code(), "00");
    EXPECT_EQ(readUser(other, "U03").code(), "99");
    EXPECT_TRUE(order.close().ok());
    EXPECT_EQ(readUser(other, "U03").code(), "99");
    put(other, 50, "x");
    EXPECT_EQ(other.rewrite().code(), "99");
    EXPECT_TRUE(payment.close().ok());
    EXPECT_EQ(readUser(other, "U03").code(), "00");

    DataContext strict = contextFor(dir, "CAJA1");
    strict.strictLocks = true;
    IndexedFile first(strict, "USUARIOS"), second(strict, "USUARIOS");
    ASSERT_TRUE(first.open(OpenMode::Update).ok());
    ASSERT_TRUE(second.open(OpenMode::Update).ok());
    EXPECT_EQ(readUser(first, "U05").code(), "00");
    EXPECT_EQ(readUser(second, "U05").code(), "99");
}

// A look-up needs no second read after its lock only when a connection of
// its station held the record without a break since before it (no other
// station could change it in between): a lock taken after the mark, let go
// and taken again, another station's, or one a strict holder may not share
// does not count.
TEST(RecordLocks, ARecordCountsAsHeldSinceTheMarkOnlyWhenHeldHereWithoutABreak) {
    RecordLocks locks(std::make_unique<FakeByteLocks>(std::make_shared<FakeByteLocks::State>()));
    const LockHolder guard{"CAJA1", 1, false}, unit{"CAJA1", 2, false}, strict{"CAJA1", 3, true},
        other{"CAJA2", 4, false};
    ASSERT_TRUE(locks.tryLock(guard, 1));
    ASSERT_TRUE(locks.tryLock(guard, 2));
    ASSERT_TRUE(locks.tryLock(other, 4));
    const std::uint64_t mark = locks.mark();
    ASSERT_TRUE(locks.tryLock(guard, 3));  // taken after the mark
    locks.unlock(guard, 2);
    ASSERT_TRUE(locks.tryLock(guard, 2));  // a break since the mark

    EXPECT_TRUE(locks.sharedHereSince(unit, 1, mark));
    ASSERT_TRUE(locks.tryLock(unit, 1));  // the unit's own lock, beside the guard's
    EXPECT_TRUE(locks.sharedHereSince(unit, 1, mark));
    EXPECT_FALSE(locks.sharedHereSince(unit, 2, mark));
    EXPECT_FALSE(locks.sharedHereSince(unit, 3, mark));
    EXPECT_FALSE(locks.sharedHereSince(unit, 4, mark));
    EXPECT_FALSE(locks.sharedHereSince(unit, 5, mark));
    locks.unlock(unit, 1);
    EXPECT_FALSE(locks.sharedHereSince(strict, 1, mark));
    locks.unlock(guard, 1);
    EXPECT_FALSE(locks.sharedHereSince(unit, 1, mark));
}

// Records let go of together go back to the system in runs; a record
// another connection of the process still holds, or another station's, stays
// held in the middle of a run. Looked at through a second open of the lock
// file, as another process sees it.
TEST(RecordLocks, RecordsLetGoOfTogetherLeaveTheOnesOthersHoldLocked) {
    TempWorkdir dir;
    const std::filesystem::path dataFile = dir.path() / "PRUEBA.DAT";
    std::error_code why;
    const auto locks = systemLocks()->forFile(dataFile, why);
    ASSERT_TRUE(locks) << why.message();
    const LockHolder unit{"CAJA1", 901, false}, form{"CAJA1", 902, false}, other{"CAJA2", 903, false};
    for (const std::int64_t row : {1, 2, 3, 5, 6}) ASSERT_TRUE(locks->tryLock(unit, row));
    ASSERT_TRUE(locks->tryLock(form, 2));
    ASSERT_TRUE(locks->tryLock(other, 4));
    locks->unlockAll(unit, {6, 1, 2, 3, 5, 3});

    const int fd = ::open((dataFile.string() + ".lck").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    auto heldSeenFromOutside = [&](std::int64_t row) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = row;
        fl.l_len = 1;
        return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    };
    for (const std::int64_t row : {1, 3, 5, 6}) EXPECT_FALSE(heldSeenFromOutside(row)) << row;
    for (const std::int64_t row : {2, 4}) EXPECT_TRUE(heldSeenFromOutside(row)) << row;
    ::close(fd);
    EXPECT_TRUE(locks->holds(form, 2));
    EXPECT_FALSE(locks->tryLock(other, 2));
    EXPECT_TRUE(locks->tryLock(other, 3));
}

// Records taken together are all or none: one another station holds is
// answered, and none of the others is left held; once it is let go, all are
// taken, and the other station meets each of them held. On the system's
// locks (here) and on a server's lock session (one statement a take).
void expectTakenTogetherAllOrNone(RecordLocks& here, RecordLocks& there) {
    const LockHolder unit{"CAJA1", 921, false}, other{"CAJA2", 922, false};
    ASSERT_TRUE(there.tryLock(other, 5));
    EXPECT_EQ(here.tryLockAll(unit, {6, 3, 5, 4}), std::optional<std::int64_t>(5));
    for (const std::int64_t row : {3, 4, 6}) {
        EXPECT_FALSE(here.holds(unit, row)) << row;
        EXPECT_TRUE(there.tryLock(other, row)) << row;
    }
    there.unlockAll(other, {3, 4, 5, 6});
    EXPECT_EQ(here.tryLockAll(unit, {6, 3, 5, 4, 3}), std::nullopt);
    for (const std::int64_t row : {3, 4, 5, 6}) {
        EXPECT_TRUE(here.holds(unit, row)) << row;
        EXPECT_FALSE(there.tryLock(other, row)) << row;
    }
    here.unlockAll(unit, {3, 4, 5, 6});
    for (const std::int64_t row : {3, 4, 5, 6}) EXPECT_TRUE(there.tryLock(other, row)) << row;
    there.unlockAll(other, {3, 4, 5, 6});
}

TEST(RecordLocks, RecordsTakenTogetherAreAllOrNone) {
    TempWorkdir dir;
    std::error_code why;
    const auto locks = systemLocks()->forFile(dir.path() / "PRUEBA.DAT", why);
    ASSERT_TRUE(locks) << why.message();
    // Two stations of one process: the holder table keeps them apart.
    expectTakenTogetherAllOrNone(*locks, *locks);
}

// The record locks of `table` as two lock sessions of the test server see
// them: this station's and another's (a connection of its own).
std::pair<std::shared_ptr<RecordLocks>, std::shared_ptr<RecordLocks>> twoServerSessions(const std::string& table) {
    const std::string server = ostrel::testing::testServer();
    const std::string apart = server + (server.find('?') == std::string::npos ? "?" : "&") + "application_name=otra";
    std::error_code why;
    return {serverLocks(server)->forFile(table, why), serverLocks(apart)->forFile(table, why)};
}

TEST(RecordLocks, RecordsTakenTogetherOnTheServerAreAllOrNone) {
    if (!onServer()) GTEST_SKIP() << "the server's advisory locks";
    const auto [here, there] = twoServerSessions("PRUEBA_JUNTOS");
    ASSERT_TRUE(here && there);
    expectTakenTogetherAllOrNone(*here, *there);
}

// On the server, records let go of together go back in one statement: a
// station on another lock session takes every one of them afterwards.
TEST(RecordLocks, RecordsLetGoOfTogetherAreFreeForAnotherServerSession) {
    if (!onServer()) GTEST_SKIP() << "the server's advisory locks";
    const auto [here, there] = twoServerSessions("PRUEBA_RANGO");
    ASSERT_TRUE(here && there);
    const LockHolder unit{"CAJA1", 911, false}, other{"CAJA2", 912, false};
    for (const std::int64_t row : {1, 2, 3, 4}) ASSERT_TRUE(here->tryLock(unit, row));
    EXPECT_FALSE(there->tryLock(other, 2));
    here->unlockAll(unit, {1, 2, 3});
    for (const std::int64_t row : {1, 2, 3}) EXPECT_TRUE(there->tryLock(other, row)) << row;
    EXPECT_FALSE(there->tryLock(other, 4));
    there->unlockAll(other, {1, 2, 3});
    here->unlock(unit, 4);
}

// On the server a rewrite or a delete looks in its own statement whether
// another lock session holds the record: held there, the record is left as
// it is; changed there meanwhile, the change is looked at again and made.
TEST(RecordLocks, ARecordAnotherServerSessionHoldsIsLeftAsItIs) {
    if (!onServer()) GTEST_SKIP() << "the server's advisory locks";
    TempWorkdir dir;
    const DataContext here = contextFor(dir, "CAJA1");
    fillUsers(here);
    DataContext there = contextFor(dir, "CAJA2");
    const std::string location = dir.dataLocation();
    there.location = location + (location.find('?') == std::string::npos ? "?" : "&") + "application_name=otra";
    there.locks = serverLocks(*there.location);

    IndexedFile holder(there, "USUARIOS"), users(here, "USUARIOS");
    ASSERT_TRUE(holder.open(OpenMode::Update).ok());
    ASSERT_TRUE(users.open(OpenMode::Update).ok());
    ASSERT_TRUE(readUser(holder, "U07").ok());
    ASSERT_TRUE(holder.holdsLock());
    ASSERT_TRUE(readUser(users, "U07", LockMode::Without).ok());
    expectRefusedWhileHeld(users, "U07");

    ASSERT_TRUE(readUser(users, "U03", LockMode::Without).ok());
    ASSERT_TRUE(readUser(holder, "U03").ok());  // lets U07 go
    put(holder, 50, "antes ");
    ASSERT_TRUE(holder.rewrite().ok());
    put(users, 50, "cambio");
    EXPECT_TRUE(users.rewrite().ok());
    ASSERT_TRUE(readUser(users, "U03", LockMode::Without).ok());
    EXPECT_EQ(users.record().substr(50, 6), "cambio");
    ASSERT_TRUE(readUser(users, "U07", LockMode::Without).ok());
    EXPECT_TRUE(users.remove().ok());
    EXPECT_EQ(readUser(users, "U07", LockMode::Without).code(), "23");
}

// A rewrite takes the record's row and version from the read just before
// it; when another station changed the record in between, the rewrite finds
// it again and goes to the record as that station left it.
TEST(RecordLocks, ARewriteAfterAnotherStationsChangeGoesToTheRecordAsItWasLeft) {
    UsersAtTwoStations at;
    ASSERT_TRUE(at.opened);
    IndexedFile &users = at.here, &other = at.there;
    ASSERT_TRUE(readUser(users, "U03", LockMode::Without).ok());
    ASSERT_TRUE(readUser(other, "U03").ok());
    put(other, 50, "antes ");
    ASSERT_TRUE(other.rewrite().ok());  // lets the record go
    put(users, 50, "cambio");
    EXPECT_EQ(users.rewrite().code(), "00");
    ASSERT_TRUE(readUser(other, "U03", LockMode::Without).ok());
    EXPECT_EQ(other.record().substr(50, 6), "cambio");

    // Read, then deleted by the other station: nothing left to rewrite.
    ASSERT_TRUE(readUser(users, "U04", LockMode::Without).ok());
    ASSERT_TRUE(readUser(other, "U04").ok());
    ASSERT_TRUE(other.remove().ok());
    EXPECT_EQ(users.rewrite().code(), "23");
}

struct LetGoCase {
    const char* name;
    void (*letGo)(IndexedFile&);
};

void PrintTo(const LetGoCase& c, std::ostream* os) { *os << c.name; }

class LockEnds : public ::testing::TestWithParam<LetGoCase> {};

TEST_P(LockEnds, WhenItsConnectionReadsAnotherRecordRewritesDeletesOrCloses) {
    const LetGoCase& c = GetParam();
    UsersAtTwoStations at;
    ASSERT_TRUE(at.opened);
    IndexedFile &holder = at.here, &other = at.there;
    ASSERT_EQ(readUser(holder, "U02").code(), "00") << c.name;
    ASSERT_EQ(readUser(other, "U02").code(), "99") << c.name;
    c.letGo(holder);
    EXPECT_NE(readUser(other, "U02").code(), "99") << c.name;
}

INSTANTIATE_TEST_SUITE_P(RecordLocks, LockEnds,
                         ::testing::Values(LetGoCase{"reads another",
                                                     [](IndexedFile& f) {
                                                         EXPECT_TRUE(readUser(f, "U09", LockMode::Without).ok());
                                                     }},
                                           LetGoCase{"rewrites", [](IndexedFile& f) { EXPECT_TRUE(f.rewrite().ok()); }},
                                           LetGoCase{"deletes", [](IndexedFile& f) { EXPECT_TRUE(f.remove().ok()); }},
                                           LetGoCase{"closes", [](IndexedFile& f) { EXPECT_TRUE(f.close().ok()); }}),
                         ostrel::testing::CaseNamer());

// Counter records: a read waits for another station's lock; when the wait
// runs out it reads on unlocked and a conflicting rewrite fails cleanly.
TEST(RecordLocks, ACounterReadWaitsThenARewriteOverANewerNumberFails) {
    TempWorkdir dir;
    DataContext a = contextFor(dir, "CAJA1");
    DataContext b = contextFor(dir, "CAJA2");
    a.counterWait = std::chrono::milliseconds(60);
    {
        IndexedFile make(a, "CONSECUTIVOS");
        ASSERT_TRUE(make.open(OpenMode::Create).ok());
        put(make, 1, "0100000007");
        ASSERT_TRUE(make.write().ok());
    }
    IndexedFile closing(b, "CONSECUTIVOS"), taker(a, "CONSECUTIVOS");
    ASSERT_TRUE(closing.open(OpenMode::Update).ok());
    ASSERT_TRUE(taker.open(OpenMode::Update).ok());
    put(closing, 1, "01");
    ASSERT_EQ(closing.read().code(), "00");  // read without lock, yet the counter is held
    EXPECT_TRUE(closing.holdsLock());

    put(taker, 1, "01");
    auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(taker.read().code(), "00");
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(60));
    EXPECT_FALSE(taker.holdsLock());
    put(taker, 3, "00000008");
    EXPECT_EQ(taker.rewrite().code(), "99");  // still held

    put(closing, 3, "00000008");
    ASSERT_EQ(closing.rewrite().code(), "00");
    EXPECT_EQ(taker.rewrite().code(), "99");  // the number moved on since it was read
    put(taker, 1, "01");
    ASSERT_EQ(taker.read().code(), "00");
    EXPECT_EQ(taker.record().substr(3, 8), "00000008");
    EXPECT_TRUE(taker.holdsLock());
}

}  // namespace

// Inside a bulk scope a record changed under its lock stays locked until the
// scope ends (committed or abandoned), so no station reads for update a
// record whose change is not committed yet; a record only read lets go as usual.
class ScopeEnd : public ::testing::TestWithParam<bool> {};

TEST_P(ScopeEnd, ARecordChangedInsideAScopeStaysLockedUntilTheScopeEnds) {
    const bool commit = GetParam();
    UsersAtTwoStations at;
    ASSERT_TRUE(at.opened);
    IndexedFile &holder = at.here, &other = at.there;
    BulkScope scope(holder, BulkScope::kWhole);
    ASSERT_TRUE(scope.started().ok());
    ASSERT_EQ(readUser(holder, "U02").code(), "00");
    ASSERT_TRUE(holder.rewrite().ok());
    ASSERT_EQ(readUser(holder, "U03").code(), "00");
    ASSERT_EQ(readUser(holder, "U04", LockMode::Without).code(), "00");  // U03 only read: let go
    EXPECT_EQ(readUser(other, "U03").code(), "00") << commit;
    EXPECT_EQ(readUser(other, "U02").code(), "99") << commit;
    if (commit) EXPECT_TRUE(scope.finish().ok());
    else scope.abandon();
    EXPECT_EQ(readUser(other, "U02").code(), "00") << commit;
}

INSTANTIATE_TEST_SUITE_P(RecordLocks, ScopeEnd, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& named) {
    return std::string(named.param ? "Committed" : "Abandoned");
});

namespace {

// Only a holder lets go of a lock: debug builds stop a connection of the
// same station that lets go of a record another connection took (a release
// build leaves the record with its holder).
TEST(RecordLocksDeathTest, ALockLetGoByAConnectionThatDoesNotHoldItStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    RecordLocks locks(std::make_unique<FakeByteLocks>(std::make_shared<FakeByteLocks::State>()));
    const LockHolder form{"CAJA1", 1, false}, unit{"CAJA1", 2, false};
    ASSERT_TRUE(locks.tryLock(form, 7));
    EXPECT_DEATH(locks.unlock(unit, 7), "does not hold it");
    EXPECT_DEATH(locks.unlockAll(unit, {7}), "does not hold it");
    locks.unlock(form, 7);
#endif
}

}  // namespace
