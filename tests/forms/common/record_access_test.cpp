// Typed record access over real data files in a temporary folder: a look-up
// that tells "not found" from a missing file, a browse from a start key, and
// a held record whose lock another station meets until the guard goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/record_access.h"
#include "platform/text/fit.h"
#include "records/mesas.h"
#include "records/mesoneros.h"
#include "tests/forms/floor/floor_records.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace {

using forms::common::findByKey;
using forms::common::HeldRecord;
using forms::common::KeyOrder;
using forms::common::OpenFile;
using platform::data::IndexedFile;
using platform::data::LockMode;
using platform::data::OpenMode;
using records::Mesas;

class RecordAccess : public ::testing::Test {
protected:
    RecordAccess() : data(ostrel::testing::dataContext(dir)), other(ostrel::testing::dataContext(dir, "OTRA")) {}

    void loadTables(std::initializer_list<floortest::TableFixture> tables) {
        IndexedFile file(data, Mesas::file);
        ASSERT_TRUE(file.open(OpenMode::Create).ok());
        for (const auto& t : tables) {
            file.setRecord(floortest::table(t));
            ASSERT_TRUE(file.write().ok());
        }
        EXPECT_TRUE(file.close().ok());
    }

    // What another station's locking read of the table answers.
    std::string otherStationReads(std::string_view code) {
        IndexedFile file(other, Mesas::file);
        if (!file.open(OpenMode::Update).ok()) return "--";
        records::RecordRef<Mesas>(file.area()).setKey(0, code);
        const std::string status(file.read(0, LockMode::With).code());
        EXPECT_TRUE(file.close().ok());
        return status;
    }

    ostrel::testing::TempWorkdir dir;
    platform::data::DataContext data;
    platform::data::DataContext other;
};

TEST_F(RecordAccess, FindByKeyTellsNotFoundFromAFileThatFailed) {
    const auto noFile = findByKey<Mesas>(data, "0012");
    EXPECT_FALSE(noFile);
    EXPECT_FALSE(noFile.notFound());
    EXPECT_EQ(noFile.outcome.code(), "35");

    loadTables({{"0012", "TERRAZA"}, {"0020", "BARRA"}});
    const auto found = findByKey<Mesas>(data, "0012");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text(Mesas::tableName), platform::text::fit("TERRAZA", 30));
    const auto byName = findByKey<Mesas>(data, "BARRA", 1);  // the alternate key, blank-padded
    ASSERT_TRUE(byName);
    EXPECT_EQ(platform::text::trimRight(byName->text(Mesas::tableCode)), "0020");

    const auto missing = findByKey<Mesas>(data, "0099");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.notFound());
    EXPECT_EQ(missing.outcome.code(), "23");
}

TEST_F(RecordAccess, KeyOrderReadsFromTheStartKeyToTheEnd) {
    loadTables({{"0020", "BARRA"}, {"0012S1", "SILLA"}, {"0010", "PATIO"}, {"0012", "TERRAZA"}});
    OpenFile mesas(data, Mesas::file);
    ASSERT_TRUE(mesas.ok());
    std::vector<std::string> codes;
    KeyOrder<Mesas> tables(mesas.file(), "0012");
    while (const auto* table = tables.next())
        codes.emplace_back(platform::text::trimRight(table->text(Mesas::tableCode)));
    EXPECT_EQ(codes, (std::vector<std::string>{"0012", "0012S1", "0020"}));
    EXPECT_EQ(tables.next(), nullptr);  // stays at its end

    OpenFile waiters(data, records::Mesoneros::file);  // never made: the browse reads nothing
    EXPECT_FALSE(waiters.ok());
    KeyOrder<records::Mesoneros> none(waiters.file(), "000");
    EXPECT_EQ(none.next(), nullptr);
}

TEST_F(RecordAccess, HeldRecordKeepsOtherStationsOutUntilTheGuardGoes) {
    loadTables({{"0012", "TERRAZA"}});
    {
        HeldRecord<Mesas> held(data, "0012");
        ASSERT_TRUE(held.held());
        EXPECT_EQ(otherStationReads("0012"), "99");
        {
            HeldRecord<Mesas> elsewhere(other, "0012");
            EXPECT_FALSE(elsewhere.held());
            EXPECT_TRUE(elsewhere.heldElsewhere());
            EXPECT_TRUE(platform::text::isBlank(elsewhere.bytes()));  // nothing brought into its record area
        }
        // The holder changes the record it holds; the rewrite ends the hold.
        held.record().setDigit(Mesas::blockFlag, 1);
        EXPECT_TRUE(held.rewrite().ok());
    }
    EXPECT_EQ(otherStationReads("0012"), "00");
    EXPECT_EQ(findByKey<Mesas>(data, "0012")->digit(Mesas::blockFlag), 1);

    HeldRecord<Mesas> missing(data, "0099");
    EXPECT_FALSE(missing.held());
    EXPECT_FALSE(missing.heldElsewhere());
    EXPECT_TRUE(platform::text::isBlank(missing.bytes()));
}

TEST_F(RecordAccess, ReleaseFreesTheLockBeforeTheScopeEnds) {
    loadTables({{"0012", "TERRAZA"}});
    HeldRecord<Mesas> held(data, "0012");
    ASSERT_TRUE(held.held());
    held.release();
    EXPECT_EQ(otherStationReads("0012"), "00");
    const records::ConstRecordRef<Mesas> kept(held.bytes());  // the record area outlives the close
    EXPECT_EQ(kept.text(Mesas::tableName), platform::text::fit("TERRAZA", 30));
}

}  // namespace
