// The order of waits checked against the records a thread holds: a check
// asks the lock session nothing for the records held, forgets the ones let
// go or lost with their session, and still ends the test at a wait against
// the order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data/lock_order.h"
#include "platform/data/record_locks.h"
#include "platform/log/log.h"

using namespace platform::data;

namespace {

// Byte locks that count the questions put to their session, which a test
// can end (every lock lost with it). The tables share one set of bytes:
// their records have row ids apart.
class CountedSession : public ByteLocks {
public:
    struct State {
        int asked = 0;
        std::uint64_t number = 1;
        std::set<std::int64_t> held;
    };
    explicit CountedSession(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool tryLock(std::int64_t offset) override { return state_->held.insert(offset).second; }
    void unlock(std::int64_t offset) override { state_->held.erase(offset); }
    bool heldElsewhere(std::int64_t) override { return false; }
    std::uint64_t session() override {
        ++state_->asked;
        return state_->number;
    }

private:
    std::shared_ptr<State> state_;
};

struct RankedTables {
    std::shared_ptr<CountedSession::State> session = std::make_shared<CountedSession::State>();
    std::shared_ptr<RecordLocks> products = make();
    std::shared_ptr<RecordLocks> counters = make();
    const LockHolder holder{"CAJA1", 1, false};

    std::shared_ptr<RecordLocks> make() {
        return std::make_shared<RecordLocks>(std::make_unique<CountedSession>(session));
    }
    // A wait for the record as the file layer makes it; the questions its
    // check put to the session.
    int take(const std::shared_ptr<RecordLocks>& locks, std::string_view file, std::int64_t rowid,
             const std::string& key) {
        const int before = session->asked;
        checkWaitOrder(holder, file, key);
        const int asked = session->asked - before;
        EXPECT_TRUE(locks->tryLock(holder, rowid));
        noteWaitedRecord(locks, holder, rowid, file, key);
        return asked;
    }
};

std::string productKey(int i) { return "P" + std::to_string(1000 + i); }

TEST(LockOrder, AWaitAsksNothingOfTheSessionForTheRecordsHeldAndForgetsTheOnesLetGoOrLost) {
    platform::log::Capture log;
    RankedTables t;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(t.take(t.products, "PRODUCTOS", i + 1, productKey(i)), 0) << i;
    ASSERT_EQ(t.take(t.counters, "CONSECUTIVOS", 1001, "01"), 0);
    // Let go, the counter and the products are waited for again in any order
    // the rule allows from nothing held.
    t.counters->unlock(t.holder, 1001);
    std::vector<std::int64_t> all;
    for (int i = 1; i <= 200; ++i) all.push_back(i);
    t.products->unlockAll(t.holder, all);
    EXPECT_EQ(t.take(t.products, "PRODUCTOS", 5, productKey(4)), 0);
    EXPECT_EQ(t.take(t.counters, "CONSECUTIVOS", 1001, "01"), 0);
    // Lost with its session (noticed by the next lock taken): a counter held
    // no longer keeps a product from being waited for.
    ++t.session->number;
    t.session->held.clear();
    ASSERT_TRUE(t.counters->tryLock(t.holder, 1002));
    t.counters->unlock(t.holder, 1002);
    t.take(t.products, "PRODUCTOS", 1, productKey(0));
    EXPECT_FALSE(log.contains("orden de bloqueos")) << log.text();
}

TEST(LockOrderDeathTest, AWaitForARecordBeforeOneHeldEndsTheTest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("OSTREL_STRICT_CHECKS", "1", 1);
    RankedTables t;
    for (int i = 0; i < 50; ++i) t.take(t.products, "PRODUCTOS", i + 1, productKey(i));
    EXPECT_DEATH(t.take(t.products, "PRODUCTOS", 100, productKey(20)),
                 "se espera el registro P1020 con PRODUCTOS P10[2-4][0-9] tomado");
    t.take(t.counters, "CONSECUTIVOS", 1001, "01");
    EXPECT_DEATH(t.take(t.products, "PRODUCTOS", 100, productKey(60)),
                 "se espera el registro P1060 con CONSECUTIVOS 01 tomado");
    // Lost with a session not noticed yet: asked of the session, not held.
    ++t.session->number;
    t.take(t.products, "PRODUCTOS", 100, productKey(60));
}

}  // namespace
