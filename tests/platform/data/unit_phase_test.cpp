// Units of work used out of their life (platform/data/unit_phase.h): debug
// builds stop an outer unit that ends while a unit joined to it is still
// open, and a commit or a write after a unit's end.
#include <gtest/gtest.h>

#include "platform/data/unit_of_work.h"
#include "platform/data/unit_state.h"
#include "tests/platform/data/data_test_support.h"

using namespace datatest;
using ostrel::testing::TempWorkdir;

namespace {

TEST(UnitPhaseDeathTest, AnOuterUnitEndedBeforeAUnitJoinedToItStops) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempWorkdir dir;
    const DataContext context = contextFor(dir);
    EXPECT_DEATH(
        {
            UnitOfWork outer(context);
            UnitOfWork inner(context);
            (void)outer.commit();
        },
        "committed while a unit joined to it is open");
    EXPECT_DEATH(
        {
            UnitOfWork outer(context);
            UnitOfWork inner(context);
            outer.rollback();
        },
        "rolled back while a unit joined to it is open");
#endif
}

TEST(UnitPhaseDeathTest, AnEndedUnitTakesNoCommitAndNoWrite) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempWorkdir dir;
    UnitState unit(contextFor(dir));
    ASSERT_TRUE(unit.commit().ok());
    EXPECT_EQ(unit.phase(), UnitPhase::Committed);
    EXPECT_DEATH((void)unit.commit(), "committed after its end");
    EXPECT_DEATH(unit.wrote(), "a write after the end");
#endif
}

}  // namespace
