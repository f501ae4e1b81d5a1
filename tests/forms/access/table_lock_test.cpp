// A table's lock record in BLOQUEO: written once, a duplicate left alone, and
// a missing file created so the first opening of a table is not lost; a hold
// asking for another table while it holds one stops a debug build.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/common/tables/table_hold.h"
#include "forms/common/tables/table_lock.h"
#include "platform/data/indexed_file.h"
#include "records/bloqueo.h"
#include "records/record.h"
#include "tests/support/data_context.h"
#include "tests/support/data_files.h"

namespace {

using platform::data::IndexedFile;
using platform::data::OpenMode;

int lockRecords(const platform::data::DataContext& data) {
    IndexedFile file(data, records::Bloqueo::file);
    if (!file.open(OpenMode::ReadOnly).ok()) return -1;
    int count = 0;
    while (file.readNext().ok()) ++count;
    EXPECT_TRUE(file.close().ok());
    return count;
}

TEST(TableLockRecord, MissingFileIsCreatedAndADuplicateIsLeftAlone) {
    ostrel::testing::TempWorkdir work;
    platform::data::DataContext data = ostrel::testing::dataContext(work);
    ASSERT_FALSE(ostrel::testing::dataFileExists(work.path(), "BLOQUEO"));

    EXPECT_TRUE(forms::common::ensureTableLockRecord(data, "BARRA").ok());
    EXPECT_TRUE(forms::common::ensureTableLockRecord(data, "BARRA").ok());
    EXPECT_TRUE(forms::common::ensureTableLockRecord(data, "0002").ok());
    EXPECT_EQ(lockRecords(data), 2);

    IndexedFile file(data, records::Bloqueo::file);
    EXPECT_TRUE(file.open(OpenMode::ReadOnly).ok());
    records::RecordRef<records::Bloqueo> area(file.area());
    area.setKey(0, "BARRA");
    EXPECT_TRUE(file.read().ok());
    EXPECT_TRUE(file.close().ok());
}

// Taking its own table again keeps the lock; asking for another table would
// let the first one go unseen, so a debug build stops there.
TEST(TableLockDeathTest, AHoldAsksOnlyForTheTableItHolds) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ostrel::testing::TempWorkdir work;
    const platform::data::DataContext data = ostrel::testing::dataContext(work);
    const auto padded = [](std::string code) { return code.append(20 - code.size(), ' '); };
    ASSERT_TRUE(forms::common::ensureTableLockRecord(data, padded("BARRA")).ok());
    ASSERT_TRUE(forms::common::ensureTableLockRecord(data, padded("0002")).ok());

    forms::common::TableHold hold(data);
    using Result = forms::common::TableHold::Result;
    ASSERT_EQ(hold.take(padded("BARRA")), Result::Held);
    EXPECT_EQ(hold.take(padded("BARRA")), Result::Held);
    EXPECT_DEATH(hold.take(padded("0002")), "another table asked while held");
    hold.release();
    EXPECT_EQ(hold.take(padded("0002")), Result::Held);
#endif
}

}  // namespace
